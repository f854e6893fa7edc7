// Damaged files give error 9 and no handle; files that are merely unusual
// still open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "qivscript.h"
#include "scriptfiles.h"

using scripttest::PathOf;
using scripttest::Value;
using scripttest::WriteFile;

namespace {

// Feeds malformed, oversized and odd files as well as bad arguments to the library and checks that
// each is refused with the right error or opened without complaint. The two table tests write a
// row's bytes to one reused file name and open it with the row's flags, 8 for a file with sections
// and 0x408 for a flat one; what names the row when a check fails. The tables belong together:
// several odd rows are the nearest accepted neighbours of refused ones, so a change to the
// reader's limits has to be checked against both.
struct Case {
    const char* what;
    std::string bytes;
    DWORD flags;
};

TEST(DamagedScript, RefusedWithErrorNine) {
    // The length 26 is given because a plain literal would end at the NUL: 14 bytes of header
    // line, then 12 up to the last line end. In the third row 0x83 and ] form one Shift-JIS
    // character, so no closing bracket is left. A line of 2176 bytes is one over the limit.
    const Case cases[] = {
        {"NUL byte", std::string("[ENVIRONMENT]\nMEDNAME A\0B\n", 26), 8},
        {"section line without ]", "[ENVIRONMENT\nMEDNAME A\n", 8},
        {"] hidden as a trail byte", "[ENVIRONMENT\x83]\nMEDNAME A\n", 8},
        {"text after ]", "[ENVIRONMENT] X\n", 8},
        {"entry before the first section", "MEDNAME A\n[ENVIRONMENT]\n", 8},
        {"line one byte too long", "[SQL]\n" + std::string(2176, 'S') + "\n", 8},
        {"too long in a flat file too", std::string(2176, 'P') + "\n", 0x408},
    };
    for (const Case& c : cases) {
        std::string path = WriteFile("damaged.qiv", c.bytes);
        EXPECT_EQ(PrScriptOpen(path.c_str(), c.flags), -1) << c.what;
        EXPECT_EQ(PrScriptGetLastError(-1, 0, 0), QIVSCR_ERR_DAMAGED) << c.what;
    }
}

TEST(DamagedScript, OversizedFileIsRefusedWithoutBeingRead) {
    std::string path = PathOf("huge.qiv");
    // resize_file needs an existing file, so a small one is written first and then stretched to
    // 16777217 bytes.
    WriteFile("huge.qiv", "[ENVIRONMENT]\n");
    std::filesystem::resize_file(path, 16u * 1024u * 1024u + 1u);  // sparse: costs no disk
    EXPECT_EQ(PrScriptOpen(path.c_str(), 8), -1);
    EXPECT_EQ(PrScriptGetLastError(-1, 0, 0), QIVSCR_ERR_DAMAGED);
}

TEST(DamagedScript, UnusualButReadableFilesOpen) {
    // 2175 bytes is the longest line that opens. The unclosed bracket refused above passes here
    // because a flat file has no section lines. The second row also ends without a line end.
    const Case cases[] = {
        {"longest line", "[SQL]\n" + std::string(2175, 'S') + "\n", 8},
        {"comments before the first section", "# head\n\n   # more\n[ENVIRONMENT]\nMEDNAME A", 8},
        {"broken double-byte characters", "[ENVIRONMENT]\nMEDNAME A\x81\nDATAFILE \xFF\xFE\n", 8},
        {"unknown section and empty name", "[ NOTHING KNOWN ]\nX 1\n[ ]\n[ENVIRONMENT]\nMEDNAME A\n", 8},
        {"a flat file with a bracket line", "[ENVIRONMENT\nPRTDRV P1\n", 0x408},
        {"CR LF and a lone CR", "[ENVIRONMENT]\r\nMEDNAME A\r\nMEDSUF\rX\n", 8},
        {"empty file", "", 8},
    };
    for (const Case& c : cases) {
        std::string path = WriteFile("odd.qiv", c.bytes);
        int h = PrScriptOpen(path.c_str(), c.flags);
        EXPECT_GT(h, 0) << c.what;
        EXPECT_EQ(PrScriptClose(h, 0), 0) << c.what;
    }
    std::string path = WriteFile("odd.qiv", "[ENVIRONMENT]\nMEDNAME A\x81\n");
    int h = PrScriptOpen(path.c_str(), 8);
    // Half a character at the end of a value is handed back unchanged when read, though setting
    // such a value is refused.
    EXPECT_EQ(Value(h, 0, 1), "A\x81");
    PrScriptClose(h, 0);
}

TEST(DamagedScript, MissingFilesAndBadHandles) {
    EXPECT_EQ(PrScriptOpen(PathOf("none.qiv").c_str(), 8), -1);
    EXPECT_EQ(PrScriptGetLastError(-1, 0, 0), QIVSCR_ERR_NOTFOUND);
    // The path is the private folder itself with a slash, which ReadWholeFile turns away by its
    // attributes.
    EXPECT_EQ(PrScriptOpen(PathOf("").c_str(), 8), -1);  // a folder
    EXPECT_EQ(PrScriptGetLastError(-1, 0, 0), QIVSCR_ERR_FILE);
    // Null stands for the installation settings only with flags such as 0x208; with 8 alone it is
    // a bad parameter.
    EXPECT_EQ(PrScriptOpen(nullptr, 8), -1);
    EXPECT_EQ(PrScriptGetLastError(-1, 0, 0), QIVSCR_ERR_PARAM);
    // A missing file opened for reading only is not created.
    EXPECT_EQ(PrScriptOpen(PathOf("none.qiv").c_str(), 0x101), -1);

    char buffer[8];
    int end = 0;
    // Below the range, zero, and far above the 512 handles that can be open at once.
    for (int bad : {-1, 0, 9999}) {
        EXPECT_EQ(PrScriptIsKeyExist(bad, 0, 1, nullptr), -1);
        EXPECT_EQ(PrScriptGetKeyValue(bad, 0, 1, nullptr, buffer, sizeof buffer, 11), -1);
        EXPECT_EQ(PrScriptClose(bad, 0x6000000), -1);
        // An empty string with end set, never null, lets a loop over lines stop even on a bad
        // handle.
        EXPECT_STREQ(PrScriptGetLineAddr(bad, 7, 0, 0, &end), "");
        EXPECT_EQ(end, 1);
        EXPECT_EQ(PrScriptGetLastError(bad, 0, 0), QIVSCR_ERR_HANDLE);
    }
    std::string path = WriteFile("ok.qiv", "[ENVIRONMENT]\n");
    int h = PrScriptOpen(path.c_str(), 8);
    ASSERT_EQ(PrScriptClose(h, 0), 0);
    EXPECT_EQ(PrScriptClose(h, 0), -1);  // closed twice
}

TEST(DamagedScript, UnknownNumbersAndBadArgumentsAreRefused) {
    std::string path = WriteFile("args.qiv", "[ENVIRONMENT]\nMEDNAME A\n");
    int h = PrScriptOpen(path.c_str(), 8);
    char buffer[8];
    EXPECT_EQ(PrScriptIsKeyExist(h, 12, 0, nullptr), -1);  // no section 12
    EXPECT_EQ(PrScriptGetLastError(h, 0, 0), QIVSCR_ERR_PARAM);
    EXPECT_EQ(PrScriptIsKeyExist(h, 0, 45, nullptr), -1);  // no key 45 in section 0
    EXPECT_EQ(PrScriptIsKeyExist(h, 0, 0, "TWO WORDS"), -1);
    EXPECT_EQ(PrScriptGetKeyValue(h, 0, 1, nullptr, nullptr, 8, 11), -1);
    EXPECT_EQ(PrScriptGetKeyValue(h, 0, 1, nullptr, buffer, 0, 11), -1);
    EXPECT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, nullptr, 0), -1);
    // A line break inside a value would split the entry into two lines.
    EXPECT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, "two\nlines", 0), -1);
    EXPECT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, "half\x81", 0), -1);
    EXPECT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, "a#b\"c#d", 0), -1);
    EXPECT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, std::string(2200, 'x').c_str(), 0), -1);
    EXPECT_EQ(PrScriptGetLastError(h, 0, 0), QIVSCR_ERR_TOOLONG);
    // A bracket line added as data would start a new section, so it is refused here and inside the
    // section data below.
    EXPECT_EQ(PrScriptAddLastLine(h, 3, "[NEW SECTION]", 0), -1);
    EXPECT_EQ(PrScriptAddLastLine(h, 3, "", 0), -1);
    EXPECT_EQ(PrScriptSetSectionData(h, 5, "DBTYPE ORACLE\n[SQL]\n", 0), -1);
    EXPECT_EQ(PrScriptSetMAPINFO(h, 1, 14, nullptr, "O\"T", "x", 0), -1);
    // Reads the entry that the refused calls aimed at; each of them must leave it as it was.
    EXPECT_EQ(Value(h, 0, 1), "A");  // nothing changed by the refusals
    PrScriptClose(h, 0);
}

}  // namespace
