// The application profile: where values land in the registry, typing,
// deletion, binary values, and the profile file used without a registry key.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "plat/inifile.h"
#include "plat/profile.h"
#include "plat/resource.h"
#include "testenv.h"

namespace {

// Binary mode keeps CR LF pairs as they are stored. A file that cannot be opened gives an empty
// string.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// An application set up as the designer sets itself up: a registry key, then
// its own profile name in place of the application name.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: SetRegistryKey makes the application name the profile name, so the
        // test's own name has to be put in afterwards. The old string goes back through free and
        // the new one comes from strdup, which keeps the member on the malloc heap. Naming the
        // profile after the test gives each test a branch of its own.
        m_app.SetRegistryKey("Tarvex\\QIV2000");
        free(const_cast<char*>(m_app.m_pszProfileName));
        m_app.m_pszProfileName = strdup(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // Type of the value under HKCU\Software\Tarvex\QIV2000\<profile>\<section>.
    LONG TypeAt(const char* section, const char* entry, DWORD& type) {
        // Goes through the registry functions and not through CWinApp, so the tests check where a
        // value really lies. A missing key and a missing value both come back as
        // ERROR_FILE_NOT_FOUND, and type only means something after ERROR_SUCCESS.
        std::string path =
            std::string("Software\\Tarvex\\QIV2000\\") + m_app.m_pszProfileName + "\\" + section;
        HKEY key = nullptr;
        LONG rc = RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
        if (rc != ERROR_SUCCESS) return rc;
        rc = RegQueryValueEx(key, entry, nullptr, &type, nullptr, nullptr);
        RegCloseKey(key);
        return rc;
    }

    CWinApp m_app{"qivdesign"};
};

TEST_F(ProfileTest, ValuesLandTypedUnderTheProfileKey) {
    EXPECT_EQ(AfxGetApp(), &m_app);
    EXPECT_STREQ(m_app.m_pszRegistryKey, "Tarvex\\QIV2000");
    ASSERT_TRUE(m_app.WriteProfileInt("Options\\General", "SaveStyle", 1));
    ASSERT_TRUE(
        m_app.WriteProfileString("Initial Value\\Item\\Font", "Font 1", "\x82\x6C\x82\x72 \x96\xBE\x92\xA9"));
    DWORD type = 0;
    ASSERT_EQ(TypeAt("Options\\General", "SaveStyle", type), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    ASSERT_EQ(TypeAt("Initial Value\\Item\\Font", "Font 1", type), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));

    // Section and entry are found without regard to case. The default 7 differs from the stored 1,
    // so a failed lookup would show.
    EXPECT_EQ(m_app.GetProfileInt("options\\general", "savestyle", 7), 1u);
    EXPECT_EQ(m_app.GetProfileString("Initial Value\\Item\\Font", "Font 1"),
              "\x82\x6C\x82\x72 \x96\xBE\x92\xA9");
    // Each reader looks at its own type only: an integer is no string.
    EXPECT_EQ(m_app.GetProfileString("Options\\General", "SaveStyle", "none"), "none");
    // A negative default comes back through the unsigned return type: -32768 arrives as
    // 4294934528.
    EXPECT_EQ(m_app.GetProfileInt("Initial Value\\Item\\Font", "Font 1", -32768), static_cast<UINT>(-32768));
    // ...except that a string holding a decimal number reads as an integer.
    ASSERT_TRUE(m_app.WriteProfileString("Options\\General", "UndoCount", " -12 "));
    // The blanks around the number are skipped and the sign is kept, so the result is 4294967284,
    // which is -12 as a UINT.
    EXPECT_EQ(m_app.GetProfileInt("Options\\General", "UndoCount", 10), static_cast<UINT>(-12));
    // Only blanks may surround it: other white space or a trailing word leaves the default.
    for (const char* text : {"\v12", "\f12", "12 px", "- 12", ""}) {
        ASSERT_TRUE(m_app.WriteProfileString("Options\\General", "UndoCount", text));
        EXPECT_EQ(m_app.GetProfileInt("Options\\General", "UndoCount", 10), 10u) << text;
    }
    EXPECT_EQ(m_app.GetProfileInt("Options\\General", "Missing", 10), 10u);

    // GetSectionKey gives a key that the registry functions read directly.
    HKEY key = m_app.GetSectionKey("Options\\General");
    ASSERT_NE(key, nullptr);
    DWORD v = 0, size = sizeof(v);
    EXPECT_EQ(RegQueryValueEx(key, "SaveStyle", nullptr, &type, reinterpret_cast<LPBYTE>(&v), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(v, 1u);
    // The key from GetSectionKey belongs to the caller, who must close it.
    RegCloseKey(key);
}

TEST_F(ProfileTest, NullEntryDeletesTheSectionAndNullValueTheEntry) {
    ASSERT_TRUE(m_app.WriteProfileInt("Window", "Status", 3));
    ASSERT_TRUE(m_app.WriteProfileInt("Window", "Style", 1));
    // A section name with a backslash is a key below the first one, so deleting "Window" later has
    // to take this key along.
    ASSERT_TRUE(m_app.WriteProfileInt("Window\\Nested", "Deep", 1));
    ASSERT_TRUE(m_app.WriteProfileString("Window", "Status", nullptr));
    DWORD type = 0;
    EXPECT_EQ(TypeAt("Window", "Status", type), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(TypeAt("Window", "Style", type), ERROR_SUCCESS);
    EXPECT_FALSE(m_app.WriteProfileString("Window", "Status", nullptr));  // nothing left to delete

    ASSERT_TRUE(m_app.WriteProfileString("Window", nullptr, nullptr));
    EXPECT_EQ(TypeAt("Window", "Style", type), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(TypeAt("Window\\Nested", "Deep", type), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(m_app.GetProfileInt("Window", "Style", -1), static_cast<UINT>(-1));
}

TEST_F(ProfileTest, ReadingCreatesNoKeys) {
    EXPECT_EQ(m_app.GetProfileInt("Never Written", "X", 5), 5u);
    EXPECT_EQ(m_app.GetProfileString("Never Written", "X", "d"), "d");
    HKEY key = nullptr;
    // The last part of this path is the name of the test, which SetUp uses as the profile name.
    // Renaming the test means changing the path too, or the check no longer looks at the right
    // key.
    EXPECT_EQ(
        RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Tarvex\\QIV2000\\ReadingCreatesNoKeys", 0, KEY_READ, &key),
        ERROR_FILE_NOT_FOUND);
}

TEST_F(ProfileTest, BinaryValuesRoundTrip) {
    // The zero bytes inside and at the end show that the length comes from the stored size and not
    // from a terminator.
    const BYTE placement[] = {0x2C, 0x00, 0x5C, 0xFF, 0x00};
    ASSERT_TRUE(
        m_app.WriteProfileBinary("Window", "Placement", const_cast<BYTE*>(placement), sizeof(placement)));
    LPBYTE data = nullptr;
    UINT n = 0;
    ASSERT_TRUE(m_app.GetProfileBinary("Window", "Placement", &data, &n));
    ASSERT_EQ(n, sizeof(placement));
    EXPECT_EQ(std::memcmp(data, placement, n), 0);
    // GetProfileBinary allocates the array with new[] and leaves it to the caller.
    delete[] data;
    ASSERT_TRUE(m_app.WriteProfileInt("Window", "Status", 3));
    // On failure both outputs are reset. Before this call data still holds the freed pointer and n
    // is 5, so the null and the 0 can only come from the call.
    EXPECT_FALSE(m_app.GetProfileBinary("Window", "Status", &data, &n));  // a DWORD is no binary
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(n, 0u);
}

TEST(ProfileKeyFromStringTable, SetRegistryKeyLoadsTheText) {
    plat::res::AddStringEntry("profiletest", 61234, "Tarvex\\FromTable");
    CWinApp app("tabled");
    app.SetRegistryKey(61234u);
    EXPECT_STREQ(app.m_pszRegistryKey, "Tarvex\\FromTable");
    // With a registry key set, the profile name is the plain application name, without the ".ini"
    // that the next test sees.
    EXPECT_STREQ(app.m_pszProfileName, "tabled");
}

TEST(ProfileWithoutRegistryKey, ValuesGoToTheProfileFile) {
    CWinApp app("plainapp");
    EXPECT_EQ(app.m_pszRegistryKey, nullptr);
    std::string file = std::string(app.m_pszExeName) + ".ini";
    EXPECT_STREQ(app.m_pszProfileName, file.c_str());

    ASSERT_TRUE(app.WriteProfileInt("Options", "FloatLineMode", 2));
    ASSERT_TRUE(app.WriteProfileString("Options", "Name", "\x95\x5C"));
    const BYTE bytes[] = {0x01, 0xAB};
    ASSERT_TRUE(app.WriteProfileBinary("Options", "Blob", const_cast<BYTE*>(bytes), 2));
    // The whole file is compared, so nothing else may write to it first. Entries keep the order of
    // writing, lines end in CR LF, and each binary byte becomes two lower-case hex digits: 0x01,
    // 0xAB gives 01ab. The 0x5C that ends the name is the second byte of a Shift-JIS character and
    // stays as it is.
    EXPECT_EQ(ReadWhole(plat::SettingsFolder() + "/" + file),
              "[Options]\r\nFloatLineMode=2\r\nName=\x95\x5C\r\nBlob=01ab\r\n");
    EXPECT_EQ(app.GetProfileInt("options", "floatlinemode", 0), 2u);
    EXPECT_EQ(app.GetProfileString("Options", "Name"), "\x95\x5C");
    LPBYTE data = nullptr;
    UINT n = 0;
    // The file keeps no types, so the four hex digits are turned back into two bytes on reading.
    ASSERT_TRUE(app.GetProfileBinary("Options", "Blob", &data, &n));
    EXPECT_EQ(n, 2u);
    delete[] data;
    ASSERT_TRUE(app.WriteProfileString("Options", nullptr, nullptr));
    EXPECT_EQ(app.GetProfileInt("Options", "FloatLineMode", 9), 9u);
}

}  // namespace
