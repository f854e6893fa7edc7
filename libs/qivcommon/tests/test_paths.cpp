// File names and folders, the definition and overlay name checks, papers and
// the disk-space check.
#include <gtest/gtest.h>

#include <string>

#include "cmnpaper.h"
#include "cmnpath.h"
#include "testenv.h"

namespace {

// The folder part keeps its trailing separator, so folder plus name gives back the whole path.
// Both "\" and "/" separate.
TEST(Paths, NamesAndFoldersSplitOnRealSeparators) {
    // "\x95\x5C" is one character whose second byte equals '\'.
    const char* path = "C:\\forms\\\x95\x5C.pmd";
    // A plain byte search for the last "\" would stop inside the double-byte character and return
    // ".pmd".
    EXPECT_EQ(GetFileName(path), "\x95\x5C.pmd");
    EXPECT_EQ(MakePmdPath(path), "C:\\forms\\");
    EXPECT_EQ(GetFileName("/tmp/a/b.ovd"), "b.ovd");
    EXPECT_EQ(MakePmdPath("b.ovd"), "");
    EXPECT_EQ(GetFileName("dir\\"), "");
    EXPECT_EQ(MakePmdPath(path) + GetFileName(path), path);
    EXPECT_EQ(GetFileName(nullptr), "");
}

TEST(Paths, DefinitionExtensions) {
    struct Row {
        const char* text;
        int kind;
    };
    // The bare "pmd" counts as an extension but "xpmd" does not, so comparing only the last three
    // letters would not pass.
    const Row rows[] = {{".pmd", DSCEXT_PMD},     {"A.PMD", DSCEXT_PMD},     {"pmd", DSCEXT_PMD},
                        {"form.pxd", DSCEXT_PXD}, {"form.ovd", DSCEXT_NONE}, {"md", DSCEXT_NONE},
                        {"", DSCEXT_NONE},        {"xpmd", DSCEXT_NONE}};
    for (const Row& r : rows) EXPECT_EQ(DscExtChk(r.text), r.kind) << r.text;
    EXPECT_EQ(DscExtChk(nullptr), DSCEXT_NONE);
}

TEST(Paths, FileNameChecks) {
    // One byte above 255, the usual limit for a file name on Linux file systems.
    std::string longName(256, 'a');
    // 86 double-byte characters are 172 Shift-JIS bytes but 258 UTF-8 bytes.
    std::string longJp;
    for (int i = 0; i < 86; ++i) longJp += "\x82\xA0";
    struct Row {
        std::string name;
        int dsc, ovd;
    };
    // ".ovd" is the one row where the two checks differ: the overlay check has its own code for a
    // name with nothing before the extension. The last name ends in a lead byte without its second
    // byte, and is expected to come back as too long.
    const Row rows[] = {
        {"FORM.pmd", 0, 0},
        {SJ("請求書.ovd").str(), 0, 0},
        {"", NAMECHK_BAD_CHAR, NAMECHK_BAD_CHAR},
        {"a:b.pmd", NAMECHK_BAD_CHAR, NAMECHK_BAD_CHAR},
        {"a?b", NAMECHK_BAD_CHAR, NAMECHK_BAD_CHAR},
        {"a\nb", NAMECHK_BAD_CHAR, NAMECHK_BAD_CHAR},
        {"..", NAMECHK_BAD_CHAR, NAMECHK_BAD_CHAR},
        {".ovd", NAMECHK_BAD_CHAR, NAMECHK_NO_BASE},
        {longName, NAMECHK_TOO_LONG, NAMECHK_TOO_LONG},
        {longJp, NAMECHK_TOO_LONG, NAMECHK_TOO_LONG},
        {"a\x82", NAMECHK_TOO_LONG, NAMECHK_TOO_LONG},  // not Shift-JIS
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DscNameChk(r.name.c_str()), r.dsc) << r.name;
        EXPECT_EQ(OvdNameChk(r.name.c_str()), r.ovd) << r.name;
    }
}

TEST(Paths, DiskSpace) {
    // The test does not create x.pmd, so the check has to work for a file that is still to be
    // written.
    std::string file = qivtest::PrivateRoot() + "/x.pmd";
    EXPECT_EQ(frCheckDiskFreeSpace(file.c_str(), 0x40000), 0);
    EXPECT_EQ(frCheckDiskFreeSpace("/no/such/folder/x.pmd", 0xFFFFFFFFu), 0);  // unreadable: 0
}

TEST(Papers, StandardSizes) {
    // The sizes fit 720 units to the inch with the fraction cut off: 8.27 * 720 = 5954.4 gives
    // 5954, and 11.69 * 720 = 8416.8 gives 8416.
    EXPECT_EQ(GetPaperWidth(PAPER_A4, 0), 5954);
    EXPECT_EQ(GetPaperHeight(PAPER_A4, 0), 8416);
    EXPECT_EQ(GetPaperWidth(PAPER_A4, 1), 5954);  // the caller turns the sheet
    EXPECT_EQ(GetPaperWidth(PAPER_LETTER, 0), 6120);
    EXPECT_EQ(GetPaperHeight(PAPER_LEGAL, 0), 10080);
    EXPECT_EQ(GetPaperWidth(PAPER_CUSTOM, 0), 0);
    EXPECT_EQ(GetMargin(0), 0);
    SetMargin(1, 120);
    EXPECT_EQ(GetMargin(1), 120);
    EXPECT_EQ(GetMargin(2), 0);
    // The margin outlasts the call that set it, so it goes back to 0 for later tests.
    SetMargin(1, 0);
}

}  // namespace
