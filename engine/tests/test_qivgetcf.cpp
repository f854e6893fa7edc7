// The installation configuration reader: values, limits, format errors and
// the file it reads. Messages come without a run environment, so they reach
// the event report (identifier 0xC4020000 + 1000 + number).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "enginetest.h"
#include "plat/kernel.h"
#include "plat/registry.h"
#include "qivengine.h"
#include "qiverr.h"
#include "qivgetcf.h"

namespace {

constexpr DWORD kMsg91 = 0xC4020000u + 1091;
constexpr DWORD kMsg92 = 0xC4020000u + 1092;

class ConfigReader : public ::testing::Test {
protected:
    void SetUp() override { m_folder = enginetest::SetInstallFolder("install"); }
    void TearDown() override { qivgetcfg0(nullptr, nullptr); }

    void Write(const std::string& text) {
        qivgetcfg0(nullptr, nullptr);
        enginetest::WriteFile("install/config.qiv", text);
    }
    // The value as text, "<null>" or "<error>".
    static std::string Get(const char* keyword) {
        char* v = qivgetcfg(keyword);
        if (!v) return "<null>";
        if (v == KE_CFG_ERROR) return "<error>";
        return v;
    }
    std::string m_folder;
};

}  // namespace

// Every grammar of the table, each keyword's first occurrence counting.
TEST_F(ConfigReader, ValuesByKeyword) {
    Write(
        "# settings\r\n"
        "  \tERRMSG N # boxes off\r\n"
        "DELIMITER ;\n"
        "MEDSUF NONE\n"
        "ITEMTYPE IT\n"
        "FIELDTYPE\tCSV\n"
        "ROUND HALF\n"
        "PAGING MD\n"
        "ZERODIV ERR\n"
        "LPQID yes please\n"
        "BEFEXEC run a.bat  \n"
        "PAGEDIV 120\n"
        "CURRENCY $\n"
        "RESOURCEDIR \"C:\\forms #1\\\"  # the folder\n"
        "MEDDIR \"C:\\a b\";\"D:\\c\"\n"
        "NUMNULL SUPPRESS\n"
        "BARNULL SPACE\n"
        "QIVCODE euc\n"
        "MAXLEN-ATTL-KEY 20\n"
        "MAXLEN-ATTL-TTL 10\n"
        "DELIMITER TAB\n");
    const struct {
        const char* keyword;
        std::string value;
    } cases[] = {
        {"ERRMSG", "N "},    // the rest of the line before the comment
        {"DELIMITER", ";"},  // any one character; the first line counts
        {"MEDSUF", "NONE"},
        {"ITEMTYPE", "\x02"},
        {"FIELDTYPE", "\x03"},
        {"ROUND", "H"},
        {"PAGING", "M"},
        {"ZERODIV", "E"},
        {"LPQID", "y"},
        {"BEFEXEC", "run a.bat  "},
        {"PAGEDIV", "120"},
        {"CURRENCY", "$"},
        {"RESOURCEDIR", "C:\\forms #1\\"},  // "#" inside the quotes stays
        {"MEDDIR", "\"C:\\a b\";\"D:\\c\""},
        {"NUMNULL", "S"},
        {"BARNULL", "P"},
        {"QIVCODE", "euc"},
        {"MAXLEN-ATTL", "20"},  // the first line that begins with the request
        {"WARNMSG", "<null>"},  // not set
        {"PRTINF", "<null>"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, Get(c.keyword)) << c.keyword;
}

// Malformed values are format errors: message 92 with the path and the line.
TEST_F(ConfigReader, FormatErrorsNameFileAndLine) {
    const struct {
        const char* line;
        const char* keyword;
    } cases[] = {
        {"ROUND UPWARD", "ROUND"},               // text follows the value UP
        {"MEDSUF ABCD", "MEDSUF"},               // four characters other than NONE
        {"ITEMTYPE", "ITEMTYPE"},                // a keyword without a value
        {"PRTINF a b", "PRTINF"},                // text after a one-word value
        {"RESOURCEDIR \"C:\\x", "RESOURCEDIR"},  // an unclosed quote
        {"MEDDIR \"a\";b", "MEDDIR"},
        {"PAGEDIV 12a", "PAGEDIV"},
        {"LPQID x", "LPQID"},
        {"DELIMITER ab", "DELIMITER"},
        {"CURRENCY \x81\x8F", "CURRENCY"},  // a double-byte character is not one byte
    };
    for (const auto& c : cases) {
        Write(std::string("# one\nERRMSG Y\n") + c.line + "\n");
        enginetest::EventCapture events;
        EXPECT_EQ("<error>", Get(c.keyword)) << c.line;
        ASSERT_EQ(1u, events.events.size()) << c.line;
        EXPECT_EQ(kMsg92, events.events[0].id);
        ASSERT_EQ(4u, events.events[0].texts.size());
        EXPECT_EQ(m_folder + "\\config.qiv", events.events[0].texts[2]);
        EXPECT_EQ("3", events.events[0].texts[3]);
        EXPECT_EQ("Y", Get("ERRMSG"));  // lines before the faulty one still answer
    }
    Write("WARNMSG\n");
    EXPECT_EQ("<null>", Get("WARNMSG"));
}

// A line holds at most 253 bytes before its line feed: 254 bytes make every
// request that reaches the line fail, wherever its keyword.
TEST_F(ConfigReader, LineOfOneByteTooMany) {
    std::string value253(253 - 7, 'x');  // "ERRMSG " + value = 253 bytes
    Write("ERRMSG " + value253 + "\nPAGEDIV 5\n");
    EXPECT_EQ(value253, Get("ERRMSG"));
    EXPECT_EQ("5", Get("PAGEDIV"));

    Write("ERRMSG " + value253 + "y\nPAGEDIV 5\n");
    enginetest::EventCapture events;
    EXPECT_EQ("<error>", Get("PAGEDIV"));
    EXPECT_EQ("<error>", Get("ERRMSG"));
    ASSERT_EQ(2u, events.events.size());
    EXPECT_EQ("1", events.events[0].texts[3]);

    // Before the long line the keys still answer.
    Write("PAGEDIV 5\n# " + std::string(300, 'c') + "\n");
    EXPECT_EQ("5", Get("PAGEDIV"));
}

// Without config.qiv in the installation folder every request ends with
// message 91; with the installation folder unset too.
TEST_F(ConfigReader, MissingFile) {
    std::filesystem::remove(enginetest::NativePath("install/config.qiv"));
    enginetest::EventCapture events;
    enginetest::TraceCapture traces;
    EXPECT_EQ("<error>", Get("ERRMSG"));
    ASSERT_EQ(1u, events.events.size());
    EXPECT_EQ(kMsg91, events.events[0].id);
    ASSERT_EQ(1, traces.Count(KE_EV_OPENERR));
    EXPECT_EQ(m_folder + "\\config.qiv", traces.Texts(KE_EV_OPENERR)[0].substr(0, m_folder.size() + 11));
    EXPECT_EQ(0, iQivCfgOpen);

    // No installation folder: no file of the current folder is read instead.
    enginetest::WriteFile("config.qiv", "ERRMSG Y\n");
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, KEY_ALL_ACCESS, &key));
    RegDeleteValue(key, "InstallPath");
    RegCloseKey(key);
    SetCurrentDirectoryA(enginetest::SysPath("").c_str());
    EXPECT_EQ("<error>", Get("ERRMSG"));
    EXPECT_EQ(kMsg91, events.events.back().id);
}

// The file named at open time answers until the reader is closed; then the
// installation's file again.
TEST_F(ConfigReader, OperatingEnvironmentFile) {
    Write("RESOURCEDIR C:\\install\n");
    std::string env = enginetest::WriteFile("env0.txt", "RESOURCEDIR C:\\run\n");
    EXPECT_EQ("C:\\install", Get("RESOURCEDIR"));
    EXPECT_EQ(1, iQivCfgOpen);
    EXPECT_EQ("C:\\install", std::string(qivgetcfg0("RESOURCEDIR", env.c_str())));  // still open
    qivgetcfg0(nullptr, nullptr);
    EXPECT_EQ(0, iQivCfgOpen);
    EXPECT_EQ(nullptr, qivgetcfg0(KE_CFG_OPEN, env.c_str()));
    EXPECT_EQ("C:\\run", Get("RESOURCEDIR"));
}

// The default installation names its resource folder in QIV_RESOURCEDIR: it
// answers for the installation's settings that name none, never over a
// configured one nor for an operating-environment file.
TEST_F(ConfigReader, DefaultInstallationResourceFolder) {
    setenv("QIV_RESOURCEDIR", "/home/u/.local/share/qiv/forms/", 1);
    Write("ERRMSG N\n");
    EXPECT_EQ("/home/u/.local/share/qiv/forms/", Get("RESOURCEDIR"));
    EXPECT_EQ("<null>", Get("MEDDIR"));
    Write("RESOURCEDIR C:\\install\n");
    EXPECT_EQ("C:\\install", Get("RESOURCEDIR"));
    qivgetcfg0(nullptr, nullptr);
    std::string env = enginetest::WriteFile("env0.txt", "ERRMSG N\n");
    EXPECT_EQ(nullptr, qivgetcfg0(KE_CFG_OPEN, env.c_str()));
    EXPECT_EQ("<null>", Get("RESOURCEDIR"));
    unsetenv("QIV_RESOURCEDIR");
    Write("ERRMSG N\n");
    EXPECT_EQ("<null>", Get("RESOURCEDIR"));
}
