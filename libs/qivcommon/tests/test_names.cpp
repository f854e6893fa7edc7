// Naming rules, trimming and the text helpers, with Shift-JIS texts whose
// second bytes look like the characters the rules look for.
#include <gtest/gtest.h>

#include <string>

#include "cmnname.h"

namespace {

void Fill(CStringList& list, std::initializer_list<const char*> names) {
    for (const char* n : names) list.AddTail(n);
}

TEST(Names, ItemNamesRefuseWhatBreaksScriptsAndProfiles) {
    struct Row {
        std::string name;
        int expected;
    };
    const Row rows[] = {
        {"AMOUNT", 0},
        {SJ("金額").str(), 0},
        {"\x83\x5B\x83\x5D\x83\x5C", 0},  // trail bytes equal to '[', ']' and '\'
        {std::string(CMN_ITEMNAME_MAX, 'A'), 0},
        {"", CMN_MSG_ITEMNAME_EMPTY},
        {std::string(CMN_ITEMNAME_MAX + 1, 'A'), CMN_MSG_ITEMNAME_LONG},
        {SJ("あ").str() + std::string(31, 'A'), CMN_MSG_ITEMNAME_LONG},  // 33 bytes
        {"A\rB", CMN_MSG_ITEMNAME_CHAR},
        {"A\nB", CMN_MSG_ITEMNAME_CHAR},
        {"A\tB", CMN_MSG_ITEMNAME_CHAR},
        {"[A", CMN_MSG_ITEMNAME_CHAR},
        {"A]", CMN_MSG_ITEMNAME_CHAR},
        {"A=B", CMN_MSG_ITEMNAME_CHAR},
        {"A;B", CMN_MSG_ITEMNAME_CHAR},
        {"A\"B", CMN_MSG_ITEMNAME_CHAR},
        {std::string("A\0B", 3), CMN_MSG_ITEMNAME_CHAR},
        {"A\x82", CMN_MSG_ITEMNAME_CHAR},  // a lead byte without its trail byte
        {"A\xFF", CMN_MSG_ITEMNAME_CHAR},
    };
    for (const Row& r : rows) {
        CString name(r.name.data(), static_cast<int>(r.name.size()));
        EXPECT_EQ(ItemNameChk2(name), r.expected) << r.name;
    }
    EXPECT_EQ(GroupNameChk(CString("PH[1]")), CMN_MSG_GROUPNAME_CHAR);
    EXPECT_EQ(GroupNameChk(CString("")), CMN_MSG_GROUPNAME_EMPTY);
    EXPECT_EQ(GroupNameChk(CString(std::string(33, 'P'))), CMN_MSG_GROUPNAME_LONG);
    EXPECT_EQ(GroupNameChk(SJ("明細")), 0);
    EXPECT_EQ(ItemAutoNameChk(CString(std::string(CMN_AUTONAME_PREFIX_MAX, 'N'))), 0);
    EXPECT_EQ(ItemAutoNameChk(CString(std::string(CMN_AUTONAME_PREFIX_MAX + 1, 'N'))), CMN_MSG_PREFIX_LONG);
    EXPECT_EQ(ItemAutoNameChk(CString("N;")), CMN_MSG_PREFIX_CHAR);
}

TEST(Names, TrimModesKeepDoubleByteCharacters) {
    const std::string blank = "\x81\x40";  // the double-byte blank
    struct Row {
        unsigned char mode;
        std::string in, out;
    };
    const Row rows[] = {
        {3, " \tA B" + blank, "A B"},
        {1, blank + " A ", "A "},
        {2, " A " + blank + blank, " A"},
        {3, blank, ""},
        {0, " A ", " A "},
        // "\x89\x81" is one character followed by '@': the bytes 81 40 at the
        // end are not a blank.
        {2, "\x89\x81@", "\x89\x81@"},
        {3, " \x89\x81@ ", "\x89\x81@"},
    };
    for (const Row& r : rows) {
        CString text(r.in.data(), static_cast<int>(r.in.size()));
        MyTrim(r.mode, text);
        EXPECT_EQ(text.str(), r.out) << int(r.mode) << " [" << r.in << "]";
    }
}

TEST(Names, ListsAndFreeNames) {
    CStringList names;
    Fill(names, {"AMOUNT", "CODE_ADD", "code_add2"});
    EXPECT_TRUE(FindSameName(CString("amount"), &names));  // as profile keys compare
    EXPECT_FALSE(FindSameName(CString("AMOUNTS"), &names));
    EXPECT_FALSE(FindSameName(CString("AMOUNT"), nullptr));
    EXPECT_TRUE(SameNameChk(CString("Amount"), &names));

    EXPECT_EQ(AutoAddName(CString("BAR"), &names), "BAR_ADD");
    EXPECT_EQ(AutoAddName(CString("CODE"), &names), "CODE_ADD3");
    // A long name is cut on a character boundary so that the result fits.
    CString longName(SJ("あ").str() + std::string(31, 'B'));
    CString made = AutoAddName(longName, &names);
    EXPECT_EQ(ItemNameChk2(made), 0) << made.c_str();
    EXPECT_EQ(made.Right(4), "_ADD");
    CString jp = AutoAddName(CString(std::string(16, '\x82')), nullptr);  // broken bytes are cleaned
    EXPECT_EQ(ItemNameChk2(jp), 0);

    EXPECT_EQ(getsuccesionname(CString("RGROUP0012")), "RGROUP");
    EXPECT_EQ(getsuccesionname(SJ("ラジオ１２")), SJ("ラジオ"));
    EXPECT_EQ(getsuccesionname(CString("123")), "");
    EXPECT_EQ(getsuccesionname(CString("A1B")), "A1B");
}

TEST(Names, ConvStrTokensAndOldNames) {
    EXPECT_EQ(ConvStr(CString("0012"), 1, CONVSTR_DIGITS | CONVSTR_BLANK), SJ("００１２"));
    EXPECT_EQ(ConvStr(CString("A1 "), 1, CONVSTR_DIGITS), SJ("A１ "));
    EXPECT_EQ(ConvStr(SJ("Ａ１　"), 2, CONVSTR_LETTERS | CONVSTR_BLANK), SJ("A１ "));
    EXPECT_EQ(ConvStr(CString("\x82"), 1, 0xFF), "\x82");  // not Shift-JIS: unchanged

    CString list("\nred\ngreen\n\nblue");
    EXPECT_EQ(GetStrTokCode(list, 1, "\n"), "red");
    EXPECT_EQ(GetStrTokCode(list, 3, "\n"), "blue");
    EXPECT_EQ(GetStrTokCode(list, 4, "\n"), "");
    EXPECT_EQ(GetStrTokCode(list, 0, "\n"), "");
    // A separator byte inside a double-byte character does not split it.
    EXPECT_EQ(GetStrTokCode(CString("\x83\x5C|x"), 1, "\\|"), "\x83\x5C");

    CString old("OLD[NAME]=1;" + std::string(40, 'X'));
    OldPrgNameChange2(old);
    EXPECT_EQ(ItemNameChk2(old), 0);
    EXPECT_EQ(old.Left(12), "OLD_NAME__1_");
    CString empty;
    OldPrgNameChange2(empty);
    EXPECT_EQ(empty, "_");
}

}  // namespace
