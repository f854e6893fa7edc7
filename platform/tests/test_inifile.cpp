// Profile files: reading with the window system's rules, the buffer and
// result conventions, and rewrites that change only the lines concerned.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

#include "plat/inifile.h"
#include "plat/types.h"
#include "testenv.h"

namespace {

// Binary mode keeps CR and LF as stored. A file that cannot be opened also gives an empty string,
// so absence has to be tested another way.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Each test works on a file named after itself, so tests do not see each other's data. SetUp only
// forms the path; the file exists once a test or a profile call writes it.
class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = qivtest::PrivateRoot() + "/" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
    }
    // The stream closes on return, so the data are in the file before the next profile call reads
    // it.
    void Write(const std::string& data) {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out << data;
    }
    std::string Content() const { return ReadWhole(m_path); }
    // The buffer starts full of 0x7F. If the call leaves out the terminating NUL, the filler stays
    // in the returned string and the comparison fails. rc receives the call's own count, which can
    // differ from the string's length.
    std::string Get(const char* section, const char* key, const char* def = "", DWORD size = 256,
                    DWORD* rc = nullptr) {
        std::string buf(size, '\x7F');
        DWORD n = GetPrivateProfileString(section, key, def, buf.data(), size, m_path.c_str());
        if (rc != nullptr) *rc = n;
        return buf.substr(0, buf.find('\0'));
    }
    // The raw buffer of a list call, up to the bytes the call may write.
    std::string GetList(const char* section, DWORD size, DWORD& rc) {
        // The filler shows which bytes the call wrote, terminators included.
        std::string buf(size, '\x7F');
        rc = GetPrivateProfileString(section, nullptr, nullptr, buf.data(), size, m_path.c_str());
        return buf;
    }

    // A full path; bare file names are resolved differently, as the settings folder test shows.
    std::string m_path;
};

const char kSample[] =
    "; settings of the test\r\n"
    "[General]\r\n"
    "Name = Quill Room \r\n"
    "Quoted=\"  padded  \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Dup=first\r\n"
    "dup=second\r\n"
    ";Commented=1\r\n"
    "\r\n"
    "[ Fonts ]\r\n"
    "Font1=\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E\r\n"
    "[\x83\x5D\x81\x5B\x83\x93]\r\n"  // ゾーン: 0x5D as a second byte
    "Path=C:\\\x95\x5C\\\r\n";        // 表 ends in 0x5C

TEST_F(IniTest, ReadsValuesWithTheWindowSystemsRules) {
    Write(kSample);
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"General", "Name", "Quill Room"},    // blanks around '=' and at the end go
        {"general", "NAME", "Quill Room"},    // names without regard to case
        {"General", "Quoted", "  padded  "},  // matching quotes go, what they enclose stays
        {"General", "Single", "x"},
        {"General", "Half", "\"open"},        // an unmatched quote stays
        {"General", "Dup", "first"},          // the first of two keys
        {"General", ";Commented", "(none)"},  // comments are no entries
        {"Fonts", "Font1", "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E"},
        {"\x83\x5D\x81\x5B\x83\x93", "path", "C:\\\x95\x5C\\"},
        {"Missing", "Name", "(none)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get(c.section, c.key, "(none)"), c.expected) << c.section << "/" << c.key;
    }
    // The key list holds the keys as the file does, a repeated one twice.
    DWORD rc = 0;
    // The six names with their NULs take 5+7+7+5+4+4=32 bytes, which is rc. The closing NUL is not
    // counted, hence rc + 1. The expected string needs its explicit length 33, or it would end at
    // the first NUL.
    const std::string keys = GetList("General", 64, rc);
    EXPECT_EQ(keys.substr(0, rc + 1), std::string("Name\0Quoted\0Single\0Half\0Dup\0dup\0\0", 33));
}

TEST_F(IniTest, MissingFileGivesDefaultsAndIsNotCreatedByDeletes) {
    DWORD rc = 0;
    EXPECT_EQ(Get("S", "K", "default  ", 256, &rc), "default");  // trailing blanks of the default go
    EXPECT_EQ(rc, 7u);
    EXPECT_EQ(Get("S", "K", nullptr, 256, &rc), "");
    EXPECT_EQ(rc, 0u);
    // The default passes through an unsigned result, so a negative one must be cast back.
    EXPECT_EQ(GetPrivateProfileInt("S", "K", -5, m_path.c_str()), static_cast<UINT>(-5));
    // An empty list is still closed by two NULs, though the count is 0.
    std::string list = GetList(nullptr, 8, rc);
    EXPECT_EQ(rc, 0u);
    EXPECT_EQ(list.substr(0, 2), std::string("\0\0", 2));

    // Deleting what is not there succeeds. The existence check has to come before the write of
    // "v", which does create the file, with CRLF line ends.
    EXPECT_TRUE(WritePrivateProfileString("S", "K", nullptr, m_path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("S", nullptr, nullptr, m_path.c_str()));
    EXPECT_NE(access(m_path.c_str(), F_OK), 0);
    EXPECT_TRUE(WritePrivateProfileString("S", "K", "v", m_path.c_str()));
    EXPECT_EQ(Content(), "[S]\r\nK=v\r\n");
}

TEST_F(IniTest, IntegersTakeLeadingDigitsAndSign) {
    // The default 77 stands for a missing key (z) and for an empty value (e), but text without
    // digits (d) gives 0. Quotes go before the digits are read (g), and a number too large stops
    // at INT_MAX (h).
    Write("[N]\na=12abc\nb=-7\nc=+3\nd=abc\ne=\nf= 42 \ng=\"9\"\nh=99999999999\n");
    struct Case {
        const char* key;
        int expected;
    } cases[] = {{"a", 12}, {"b", -7}, {"c", 3},          {"d", 0}, {"e", 77},
                 {"f", 42}, {"g", 9},  {"h", 2147483647}, {"z", 77}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("N", c.key, 77, m_path.c_str())), c.expected)
            << c.key;
    }
}

TEST_F(IniTest, SmallBuffersAreCutAsTheWindowSystemCutsThem) {
    Write("[S]\nv=abcdef\nj=\x95\x5C\x8E\xA6\n[a]\n[bb]\n[ccc]\n");
    DWORD rc = 0;
    // The size includes the NUL: 4 bytes hold three characters and the count is size - 1. The
    // value of six needs 7.
    EXPECT_EQ(Get("S", "v", "", 4, &rc), "abc");
    EXPECT_EQ(rc, 3u);
    EXPECT_EQ(Get("S", "v", "", 7, &rc), "abcdef");  // exactly fits
    EXPECT_EQ(rc, 6u);
    // A double-byte character that does not fit whole is left out.
    EXPECT_EQ(Get("S", "j", "", 4, &rc), "\x95\x5C");
    // Three bytes are free, but the third would be half a character. The text has 2 bytes while
    // the count still says size - 1 = 3; with size 3 below, the two agree.
    EXPECT_EQ(rc, 3u);
    EXPECT_EQ(Get("S", "j", "", 3, &rc), "\x95\x5C");
    EXPECT_EQ(rc, 2u);

    std::string list = GetList(nullptr, 64, rc);
    // 2+2+3+4=11 bytes of names with their NULs, and one closing NUL.
    EXPECT_EQ(list.substr(0, 12), std::string("S\0a\0bb\0ccc\0\0", 12));
    EXPECT_EQ(rc, 11u);
    list = GetList(nullptr, 8, rc);  // cut to 6 bytes and two NULs
    EXPECT_EQ(list, std::string("S\0a\0bb\0\0", 8));
    EXPECT_EQ(rc, 6u);
    // "v\0j\0" and the closing NUL fill 5 bytes exactly, so nothing is cut and the count is 4. One
    // byte less, and the list is cut to size - 2 = 2 bytes followed by two NULs.
    list = GetList("S", 5, rc);
    EXPECT_EQ(list, std::string("v\0j\0\0", 5));
    EXPECT_EQ(rc, 4u);
    list = GetList("S", 4, rc);
    EXPECT_EQ(list, std::string("v\0\0\0", 4));
    EXPECT_EQ(rc, 2u);

    char buf[64];
    rc = GetPrivateProfileSection("S", buf, sizeof(buf), m_path.c_str());
    // Here the entries are whole lines, key and value: 9+7=16 bytes, and the closing NUL makes 17.
    EXPECT_EQ(std::string(buf, rc + 1), std::string("v=abcdef\0j=\x95\x5C\x8E\xA6\0\0", 17));
    rc = GetPrivateProfileSectionNames(buf, sizeof(buf), m_path.c_str());
    EXPECT_EQ(rc, 11u);
}

TEST_F(IniTest, RewritesTouchOnlyTheLinesConcerned) {
    Write(kSample);
    // The key keeps the spelling it has in the file, "Name", and the blanks around '=' go.
    ASSERT_TRUE(WritePrivateProfileString("GENERAL", "name", "New Name", m_path.c_str()));
    // A new key goes after the last entry of its section, ahead of the trailing comment and the
    // blank line.
    ASSERT_TRUE(WritePrivateProfileString("General", "Added", "1", m_path.c_str()));
    // Deleting takes out both "Dup" and "dup", although a read finds only the first.
    ASSERT_TRUE(WritePrivateProfileString("General", "DUP", nullptr, m_path.c_str()));
    // A null key removes the section with its header, which is found despite the blanks in "[
    // Fonts ]". The blank line above it belongs to the section before and stays.
    ASSERT_TRUE(WritePrivateProfileString("Fonts", nullptr, nullptr, m_path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("New", "k", "\x83\x5C\x83\x74\x83\x67", m_path.c_str()));
    EXPECT_EQ(Content(),
              "; settings of the test\r\n"
              "[General]\r\n"
              "Name=New Name\r\n"
              "Quoted=\"  padded  \"\r\n"
              "Single='x'\r\n"
              "Half=\"open\r\n"
              "Added=1\r\n"
              ";Commented=1\r\n"
              "\r\n"
              "[\x83\x5D\x81\x5B\x83\x93]\r\n"
              "Path=C:\\\x95\x5C\\\r\n"
              "[New]\r\n"
              "k=\x83\x5C\x83\x74\x83\x67\r\n");
    EXPECT_EQ(Get("new", "K"), "\x83\x5C\x83\x74\x83\x67");
}

TEST_F(IniTest, LfFilesStayLfAndAFileWithoutFinalNewlineGrowsCleanly) {
    // No newline follows the last line. One must be added first, or the new key would run on as
    // "x=1y=2".
    Write("[A]\nx=1");
    ASSERT_TRUE(WritePrivateProfileString("A", "y", "2", m_path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("B", "z", "3", m_path.c_str()));
    EXPECT_EQ(Content(), "[A]\nx=1\ny=2\n[B]\nz=3\n");
}

TEST_F(IniTest, WritesThatWouldBreakTheFileAreRefused) {
    Write("[A]\nx=1\n");
    const std::string before = Content();
    // Each row would change how the file is read later: a line break in a value could start a new
    // section, and '=', '[' or ';' in a key would move the split or turn the line into a header or
    // a comment.
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"A", "x", "1\r\n[Injected]"},
        {"A", "k=v", "1"},
        {"A", "[k", "1"},
        {"A", ";k", "1"},
        {"A]", "x", "1"},
        {"A", "", "1"},
        {nullptr, "x", "1"},
    };
    for (const Case& c : cases) {
        // Cleared in each round so that the error code must come from this call.
        SetLastError(0);
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, m_path.c_str())) << c.key;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(Content(), before);
    // A ']' that is the second byte of a double-byte character is fine.
    EXPECT_TRUE(WritePrivateProfileString("\x83\x5D", "x", "1", m_path.c_str()));
    EXPECT_EQ(Get("\x83\x5D", "x"), "1");
}

TEST_F(IniTest, SectionsAreReplacedWholeAndFilesAtomically) {
    Write("[A]\r\nold=1\r\n; note\r\n[B]\r\nb=2\r\n");
    struct stat before, after;
    ASSERT_EQ(stat(m_path.c_str(), &before), 0);
    ASSERT_EQ(chmod(m_path.c_str(), 0640), 0);
    // The literal's own NUL follows the written one and gives the double NUL that ends the list.
    // The entries of [A] are exchanged, while its header spelling and the comment stay.
    ASSERT_TRUE(WritePrivateProfileSection("a", "n1=x\0n2=y\0", m_path.c_str()));
    EXPECT_EQ(Content(), "[A]\r\nn1=x\r\nn2=y\r\n; note\r\n[B]\r\nb=2\r\n");
    ASSERT_EQ(stat(m_path.c_str(), &after), 0);
    // The new file is made while the old one still exists, so the two cannot share an inode
    // number. The new one must therefore be given the old mode, 0640.
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not rewritten in place
    EXPECT_EQ(after.st_mode & 0777, 0640u);
}

TEST(IniFiles, RelativeNamesAndTheSystemProfileLieInTheSettingsFolder) {
    const std::string folder = plat::SettingsFolder();
    EXPECT_EQ(folder, qivtest::PrivateRoot() + "/config/qiv");
    // Calls without a file name use win.ini. The whole content is compared below, so the file must
    // not exist before this write.
    ASSERT_TRUE(WriteProfileString("windows", "device", "PDF,qiv,PDF:"));
    char buf[64];
    EXPECT_EQ(GetProfileString("Windows", "Device", "", buf, sizeof(buf)), 12u);
    EXPECT_STREQ(buf, "PDF,qiv,PDF:");
    EXPECT_EQ(ReadWhole(folder + "/win.ini"), "[windows]\r\ndevice=PDF,qiv,PDF:\r\n");

    // The file name keeps its case on disk, and the double-byte key is stored and found byte for
    // byte.
    ASSERT_TRUE(WritePrivateProfileString("GROUP", "\x8F\x5A\x8F\x8A", "1", "Rvlnwiz.ini"));  // 住所
    EXPECT_EQ(ReadWhole(folder + "/Rvlnwiz.ini"), "[GROUP]\r\n\x8F\x5A\x8F\x8A=1\r\n");
    EXPECT_EQ(GetPrivateProfileInt("group", "\x8F\x5A\x8F\x8A", 0, "Rvlnwiz.ini"), 1u);
}

}  // namespace
