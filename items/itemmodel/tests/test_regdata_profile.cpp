// The initial-value store and the application profile: values written by
// one process and read by another, types kept apart, keys not saved, damaged
// entries, and a write that fails.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "registrydata.h"

namespace {

// These three paths must spell what RegKey produces for section ids 13, 41 and 3. The tests plant
// and check entries through the paths but read them back through RegKey, so a mismatch would make
// a planted entry invisible to the store.
const char* kFont = "Initial Value\\Item\\Font";
const char* kAttr = "Initial Value\\OverLay\\Attribute";
const char* kMed = "Initial Value\\MedConst";

std::string TempDir() {
    const char* t = std::getenv("TMPDIR");
    return t != nullptr ? t : "/tmp";
}

// A file that cannot be opened gives an empty string, not an error. The last test relies on this
// when it reads a log that has been removed.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The designer's set-up: a registry key, then a profile name of its own.
class RegDataProfile : public ::testing::Test {
protected:
    void SetUp() override {
        m_app.SetRegistryKey("Tarvex\\QIV2000");
        // The app object holds its profile name as a heap string, so the old one is freed and the
        // new one comes from strdup. The running test's name becomes the profile name, which keeps
        // the tests' entries apart.
        free(const_cast<char*>(m_app.m_pszProfileName));
        m_app.m_pszProfileName = strdup(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // A store filled as the designer fills it before reading the profile.
    static void FillDefaults(CRegistryData& reg) {
        // Reading the profile only replaces values whose key is already present and of the same
        // kind, so this filling has to come before UpdateData with 1. The type passed here decides
        // whether a key counts as text or as integer.
        reg.SetData(RegKey(13, "Font 1"), CString("Gothic"));
        reg.SetData(RegKey(13, "Size"), static_cast<unsigned short>(105));
        reg.SetData(RegKey(13, "Style"), static_cast<unsigned char>(0));
        // Sizes and points are kept as text in the form "5000,7000", so in the profile they are
        // strings, not integers.
        reg.SetData(RegKey(3, "Size"), CSize(5000, 7000));
        reg.SetData(RegKey(3, "Start Position"), CPoint(0, 0));
        const unsigned char pattern[12] = {2, 0, 2, 0, 1, 0, 1, 0, 1, 0, 1, 0};
        reg.SetData(RegKey(41, "Style Pattern"), pattern, 12);
        // As a DWORD, -25 is 0xFFFFFFE7; reading it back into a char takes the low byte 0xE7,
        // which is -25 again.
        reg.SetData(RegKey(42, "Kind"), static_cast<char>(-25));
        reg.SetData(RegKey(14, "Kind"), static_cast<unsigned short>(1));
        reg.NoSaveKeyAdd(RegKey(14, "Kind"));
    }

    CWinApp m_app{"qivdesign"};
};

TEST_F(RegDataProfile, ValuesWrittenByOneProcessAreReadByAnother) {
    // The child inherits a copy of m_app with the same registry key and profile name. After the
    // fork the two stores share no memory, so only the saved profile can carry values across.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CRegistryData reg;
        FillDefaults(reg);
        reg.SetData(RegKey(13, "Font 1"), CString("\x82\x6C\x82\x72 Mincho"));
        reg.SetData(RegKey(13, "Size"), static_cast<unsigned short>(240));
        reg.SetData(RegKey(3, "Size"), CSize(11906, -3));
        reg.SetData(RegKey(3, "Start Position"), CPoint(-7, 12));
        const unsigned char pattern[12] = {0x14, 0, 0x14, 0, 0x0A, 0, 0x0A, 0, 0, 0, 0, 0};
        reg.SetData(RegKey(41, "Style Pattern"), pattern, 12);
        // Key 14 "Kind" was marked as not saved in FillDefaults, so this 3 stays in the child's
        // memory.
        reg.SetData(RegKey(14, "Kind"), static_cast<unsigned short>(3));
        // The child must leave through _exit; returning would carry on the test run in a second
        // process. The exit status is how it reports: 0 when UpdateData answered 1, otherwise 1.
        _exit(reg.UpdateData(&m_app, 0) == 1 ? 0 : 1);
    }
    int status = 0;
    // Waiting here guarantees that the save is finished before the parent reads. WEXITSTATUS only
    // has a meaning once WIFEXITED has ruled out a death by signal.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    CRegistryData reg;
    FillDefaults(reg);
    ASSERT_EQ(reg.UpdateData(&m_app, 1), 1);
    CString text;
    unsigned short size = 0;
    CSize paper;
    CPoint start;
    unsigned char pattern[12] = {};
    char shade = 0;
    reg.GetData(RegKey(13, "Font 1"), text);
    reg.GetData(RegKey(13, "Size"), size);
    reg.GetData(RegKey(3, "Size"), paper);
    reg.GetData(RegKey(3, "Start Position"), start);
    ASSERT_EQ(reg.GetData(RegKey(41, "Style Pattern"), pattern, 12), 1);
    reg.GetData(RegKey(42, "Kind"), shade);
    EXPECT_EQ(text, "\x82\x6C\x82\x72 Mincho");
    EXPECT_EQ(size, 240);
    EXPECT_EQ(paper.cx, 11906);
    EXPECT_EQ(paper.cy, -3);
    EXPECT_EQ(start, CPoint(-7, 12));
    EXPECT_EQ(pattern[0], 0x14);
    EXPECT_EQ(pattern[4], 0x0A);
    EXPECT_EQ(shade, -25);  // a negative byte survives the DWORD
    // The key not saved kept the default; the profile never saw it.
    unsigned short kind = 0;
    reg.GetData(RegKey(14, "Kind"), kind);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(reg.IsRegInt(&m_app, "Initial Value\\Item\\Number Format", "Kind"), 0);
    // The nested sections are nested keys of the profile, typed.
    EXPECT_EQ(reg.IsRegString(&m_app, kFont, "Font 1"), 1);
    EXPECT_EQ(reg.IsRegInt(&m_app, kFont, "Size"), 1);
    EXPECT_EQ(reg.IsRegString(&m_app, kFont, "Size"), 0);
    EXPECT_EQ(reg.IsRegString(&m_app, kMed, "Start Position"), 1);
}

TEST_F(RegDataProfile, ReadingTakesOnlyKnownKeysOfTheirOwnType) {
    ASSERT_TRUE(m_app.WriteProfileString(kFont, "Size", "240"));   // text where an integer is kept
    ASSERT_TRUE(m_app.WriteProfileInt(kFont, "Font 1", 7));        // integer where a text is kept
    ASSERT_TRUE(m_app.WriteProfileString(kFont, "Unknown", "x"));  // not in the store
    ASSERT_TRUE(m_app.WriteProfileInt(kMed, "Not There", 3));
    // The one entry here with a known key and the right type. Style going from 0 to 0x12 shows
    // that the read took place while its neighbours kept their defaults.
    ASSERT_TRUE(m_app.WriteProfileInt(kFont, "Style", 0x12));

    CRegistryData empty;
    // Five entries lie in the profile, yet a read adds no key to a store that lacks it, so both
    // counts stay 0.
    empty.UpdateData(&m_app, 1);
    EXPECT_EQ(empty.GetTextCount() + empty.GetIntCount(), 0);

    CRegistryData reg;
    FillDefaults(reg);
    reg.UpdateData(&m_app, 1);
    unsigned short size = 0;
    CString font, unknown;
    unsigned char style = 0;
    reg.GetData(RegKey(13, "Size"), size);
    reg.GetData(RegKey(13, "Font 1"), font);
    reg.GetData(RegKey(13, "Style"), style);
    EXPECT_EQ(size, 105);
    EXPECT_EQ(font, "Gothic");
    EXPECT_EQ(style, 0x12);
    EXPECT_EQ(reg.GetData(RegKey(13, "Unknown"), unknown), 0);
    int v = 0;
    EXPECT_EQ(reg.GetData(RegKey(3, "Not There"), v), 0);
}

TEST_F(RegDataProfile, DamagedEntriesFallBackWithoutHarm) {
    CRegistryData reg;
    FillDefaults(reg);
    // A byte string too long for any 12-byte buffer and another with stray
    // characters, a point without digits.
    ASSERT_TRUE(m_app.WriteProfileString(kAttr, "Style Pattern", std::string(4000, 'f').c_str()));
    ASSERT_TRUE(m_app.WriteProfileString(kMed, "Start Position", "--,??"));
    // Without a comma the number goes to the second field, and conversion stops at the x: cx is 0
    // and cy is 12.
    ASSERT_TRUE(m_app.WriteProfileString(kMed, "Size", "12x"));
    reg.UpdateData(&m_app, 1);

    // One byte more than the count passed to GetData, so the loop also checks the byte just past
    // the 12.
    unsigned char buffer[13];
    std::memset(buffer, 0xAB, sizeof buffer);
    EXPECT_EQ(reg.GetData(RegKey(41, "Style Pattern"), buffer, 12), 0);
    for (unsigned char b : buffer) EXPECT_EQ(b, 0xAB);
    // Starting from (5, 5) shows that GetData really stores the converted zeros; a malformed point
    // still answers 1.
    CPoint start(5, 5);
    CSize paper;
    ASSERT_EQ(reg.GetData(RegKey(3, "Start Position"), start), 1);
    EXPECT_EQ(start, CPoint(0, 0));
    ASSERT_EQ(reg.GetData(RegKey(3, "Size"), paper), 1);
    EXPECT_EQ(paper.cx, 0);
    EXPECT_EQ(paper.cy, 12);

    // Decoded in pairs: 02, zz, 02, 01. The stray pair becomes 0x00 and the pairs after it keep
    // their places.
    ASSERT_TRUE(m_app.WriteProfileString(kAttr, "Style Pattern", "02zz0201"));
    reg.UpdateData(&m_app, 1);
    unsigned char three[4] = {9, 9, 9, 9};
    ASSERT_EQ(reg.GetData(RegKey(41, "Style Pattern"), three, 4), 1);
    EXPECT_EQ(three[0], 0x02);
    EXPECT_EQ(three[1], 0x00);
    EXPECT_EQ(three[2], 0x02);
    EXPECT_EQ(three[3], 0x01);
}

TEST_F(RegDataProfile, KeysNotSavedAreReadButNeverWritten) {
    CRegistryData reg;
    FillDefaults(reg);
    // Written straight through m_app, because the store itself would skip this key when saving.
    ASSERT_TRUE(m_app.WriteProfileInt("Initial Value\\Item\\Number Format", "Kind", 2));
    reg.UpdateData(&m_app, 1);
    unsigned short kind = 0;
    reg.GetData(RegKey(14, "Kind"), kind);
    EXPECT_EQ(kind, 2);
    reg.SetData(RegKey(14, "Kind"), static_cast<unsigned short>(5));
    reg.UpdateData(&m_app, 0);
    // The 2 is still there although the store holds 5, so the save neither overwrote nor deleted
    // the entry; a missing one would give the default -1.
    EXPECT_EQ(m_app.GetProfileInt("Initial Value\\Item\\Number Format", "Kind", -1), 2u);
    // Removing the mark is enough: the next save writes the 5 that the store already held.
    reg.NoSaveKeyDelete(RegKey(14, "Kind"));
    reg.UpdateData(&m_app, 0);
    EXPECT_EQ(m_app.GetProfileInt("Initial Value\\Item\\Number Format", "Kind", -1), 5u);
}

TEST_F(RegDataProfile, AFailedWriteStillAnswersOneButIsLogged) {
    // The registry file lies below a plain file, so nothing can be written.
    const std::string dir = TempDir();
    const std::string blocker = dir + "/regdata-blocker";
    // The temporary stream closes at the end of the statement, so the plain file exists before it
    // is used as a directory in a path. Opening anything below it fails whatever the user's
    // permissions are.
    std::ofstream(blocker) << "x";
    const std::string log = dir + "/regdata.log";
    std::remove(log.c_str());
    std::string oldRegistry = std::getenv("QIV_USER_REGISTRY") ? std::getenv("QIV_USER_REGISTRY") : "";
    const char* oldLog = std::getenv("QIV_MESSAGE_LOG");
    // The text is copied because setenv may invalidate the pointer from getenv. After that, oldLog
    // only serves to tell an unset variable from an empty one.
    std::string savedLog = oldLog ? oldLog : "";
    setenv("QIV_USER_REGISTRY", (blocker + "/user.reg").c_str(), 1);
    setenv("QIV_MESSAGE_LOG", log.c_str(), 1);

    CRegistryData reg;
    FillDefaults(reg);
    // The answer is checked only after the environment is restored, so a failing check cannot
    // leave the changed variables to later tests.
    int answer = reg.UpdateData(&m_app, 0);

    if (oldRegistry.empty())
        unsetenv("QIV_USER_REGISTRY");
    else
        setenv("QIV_USER_REGISTRY", oldRegistry.c_str(), 1);
    if (oldLog == nullptr)
        unsetenv("QIV_MESSAGE_LOG");
    else
        setenv("QIV_MESSAGE_LOG", savedLog.c_str(), 1);

    EXPECT_EQ(answer, 1);
    const std::string text = ReadWhole(log);
    EXPECT_NE(text.find("could not be written to the profile"), std::string::npos) << text;
    // Seven entries of the store are due to be saved, but the failure is logged once per save, not
    // once per entry.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line for the whole save";

    // A save that works writes no such line.
    std::remove(log.c_str());
    // The registry variable is already restored at this point, so the same store can now be
    // written. A log that was never created also reads as empty.
    setenv("QIV_MESSAGE_LOG", log.c_str(), 1);
    reg.UpdateData(&m_app, 0);
    if (oldLog == nullptr)
        unsetenv("QIV_MESSAGE_LOG");
    else
        setenv("QIV_MESSAGE_LOG", savedLog.c_str(), 1);
    EXPECT_TRUE(ReadWhole(log).empty());
}

}  // namespace
