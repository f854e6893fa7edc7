// The stream's calls, its attribute file, the job options it gives the
// print system and the decoding of page slots.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "cupsjob.h"
#include "datepicture.h"
#include "formview.h"
#include "itembase.h"
#include "plat/sjis.h"
#include "qivprintstream.h"
#include "slotdecode.h"
#include "stream.h"
#include "streamattr.h"
#include "testenv.h"

namespace {

struct PSOVERLAY {
    char caName[8];
    int32_t lReserved;
    int32_t lPages;
};

std::string WriteAttr(const char* name, const std::string& text) {
    const std::string path = qivtest::PrivateRoot() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(StreamAttr, LinesTakeTheirValues) {
    using qivps::StreamAttr;
    StreamAttr a;
    for (const char* line : {"TITLE \"Monthly list\"", "PRTDRV  PDF", "COPIES !12", "PRINTBIN H2", "DUPLEX Y",
                             "VISUALDIR /tmp/out", "COMPACT 2E", "MEDDIR /forms", "MEDSUF  pmd", "OVLPDIR /ovl",
                             "OVLPSUF  ovd", "MAPFONT \"MS Gothic\" \"IPAGothic\"", "WKCEXTN Y", "CONTSPOOL 2",
                             "PRTRSV30 ignored"})
        EXPECT_TRUE(qivps::TakeAttrLine(line, a)) << line;
    EXPECT_EQ(a.title, "Monthly list");
    EXPECT_EQ(a.device, "PDF");
    EXPECT_EQ(a.copies, 12);
    EXPECT_EQ(a.bin, "H2");
    EXPECT_TRUE(a.duplex);
    EXPECT_EQ(a.outDir, "/tmp/out");
    EXPECT_EQ(a.compact, "2E");
    EXPECT_EQ(a.medDir, "/forms");
    EXPECT_EQ(a.ovlDir, "/ovl");
    ASSERT_EQ(a.mapFonts.size(), 1u);
    EXPECT_EQ(a.mapFonts[0].second, "IPAGothic");
    EXPECT_TRUE(a.eucInput);
    EXPECT_EQ(a.spool, "2");
}

TEST(StreamAttr, BadValuesAreRefused) {
    for (const char* line : {"COPIES 0", "COPIES 1000", "COPIES 12a", "COPIES", "DUPLEX 2", "MAPFONT \"A\"",
                             "MAPFONT \"\" \"B\""}) {
        qivps::StreamAttr a;
        EXPECT_FALSE(qivps::TakeAttrLine(line, a)) << line;
    }
}

TEST(StreamAttr, FileIsReadOrRefusedWithItsCode) {
    qivps::StreamAttr a;
    const std::string good = WriteAttr("good.atr", "TITLE \"T1\"\nCOPIES 3\nMEDDIR /f\nATTRFILE 1\n");
    EXPECT_EQ(qivps::ReadStreamAttr(good.c_str(), a), 0);
    EXPECT_EQ(a.title, "T1");
    EXPECT_EQ(a.copies, 3);
    const std::string bad = WriteAttr("bad.atr", "COPIES 0\n");
    EXPECT_EQ(qivps::ReadStreamAttr(bad.c_str(), a), QIVPS_RC_BADATTR);
    const std::string missing = qivtest::PrivateRoot() + "/none.atr";
    EXPECT_EQ(qivps::ReadStreamAttr(missing.c_str(), a), QIVPS_RC_FILE);
}

TEST(CupsJob, OptionsFromTheAttributes) {
    struct Case {
        int copies;
        bool duplex;
        const char* bin;
        qivps::JobOptions expected;
    };
    const Case cases[] = {
        {1, false, "", {{"copies", "1"}, {"sides", "one-sided"}}},
        {3, true, "H1", {{"copies", "3"}, {"sides", "two-sided-long-edge"}, {"media-source", "tray-1"}}},
        {2, false, "MA", {{"copies", "2"}, {"sides", "one-sided"}, {"media-source", "manual"}}},
        {1, false, "AT", {{"copies", "1"}, {"sides", "one-sided"}, {"media-source", "auto"}}},
        {1, false, "CF", {{"copies", "1"}, {"sides", "one-sided"}}},
        {1, false, "NO", {{"copies", "1"}, {"sides", "one-sided"}}},
    };
    for (const Case& c : cases) {
        qivps::StreamAttr a;
        a.copies = c.copies;
        a.duplex = c.duplex;
        a.bin = c.bin;
        EXPECT_EQ(qivps::CupsJobOptions(a), c.expected) << c.bin;
    }
}

TEST(SlotDecode, Values) {
    using qivps::SlotKind;
    struct Case {
        const char* page;
        size_t size;
        qivps::SlotField field;
        bool skip;
        bool negative;
        const char* text;
    };
    const Case cases[] = {
        {"ABC  ", 5, {0, 5, 0, SlotKind::Text, 0, false}, false, false, "ABC"},
        {"XXX X ABC", 9, {6, 3, 3, SlotKind::Text, 0, false}, false, false, "ABC"},
        {"X  ABC", 6, {3, 3, 3, SlotKind::Text, 0, false}, true, false, ""},
        {"0012D", 5, {0, 5, 0, SlotKind::Number, 2, false}, false, false, "001.24"},
        {"0012U", 5, {0, 5, 0, SlotKind::Number, 2, false}, false, true, "001.25"},
        {"00125", 5, {0, 5, 0, SlotKind::Number, 0, false}, false, false, "00125"},
        // A blank number (a missing field, NUMNULL without ZERO) stays blank;
        // a zero is a zero.
        {"     ", 5, {0, 5, 0, SlotKind::Number, 2, false}, false, false, ""},
        {"0000@", 5, {0, 5, 0, SlotKind::Number, 0, false}, false, false, "00000"},
        {"\x8a\xbf\x81\x40\x81\x40", 6, {0, 6, 0, SlotKind::Japanese, 0, false}, false, false, "\x8a\xbf"},
        // A trail byte 0x81 followed by 0x40 is not a blank of its own.
        {"\x83\x81\x40 ", 4, {0, 4, 0, SlotKind::Mixed, 0, false}, false, false, "\x83\x81\x40"},
        {"\x04\x00"
         "AB\x82\xa0 ",
         7,
         {0, 7, 0, SlotKind::Mixed, 0, true},
         false,
         false,
         "AB\x82\xa0"},
        {"\x40\x00"
         "AB",
         4,
         {0, 4, 0, SlotKind::Mixed, 0, true},
         false,
         false,
         "AB"},
        // An alphanumeric value of a form without partitions has the length
        // word too; the blanks after it are the slot's fill.
        {"\x03\x00"
         "A-1   ",
         8,
         {0, 8, 0, SlotKind::Text, 0, true},
         false,
         false,
         "A-1"},
        // Data of the other code types comes back in Shift-JIS.
        {"\xe5\xb1\xb1\xe7\x94\xb0\xe3\x80\x80 ",
         10,
         {0, 10, 0, SlotKind::Mixed, 0, false, 16},
         false,
         false,
         "\x8e\x52\x93\x63"},
        {"\x06\x00\xe5\xb1\xb1\xe7\x94\xb0  ",
         10,
         {0, 10, 0, SlotKind::Mixed, 0, true, 16},
         false,
         false,
         "\x8e\x52\x93\x63"},
        {"\xbb\xb3\xc5\xc4\xa1\xa1",
         6,
         {0, 6, 0, SlotKind::Japanese, 0, false, 2},
         false,
         false,
         "\x8e\x52\x93\x63"},
    };
    for (const Case& c : cases) {
        qivps::SlotValue v;
        ASSERT_TRUE(qivps::DecodeSlot(c.page, c.size, c.field, v)) << c.page;
        EXPECT_EQ(v.skip, c.skip) << c.page;
        EXPECT_EQ(v.negative, c.negative) << c.page;
        EXPECT_EQ(v.text, c.text) << c.page;
    }
    qivps::SlotValue v;
    EXPECT_FALSE(qivps::DecodeSlot("ABC", 3, {2, 2, 0, SlotKind::Text, 0, false}, v));
    EXPECT_FALSE(qivps::DecodeSlot("ABC", 3, {1, 1, 3, SlotKind::Text, 0, false}, v));
}

// The pictures of the numeric edit table, cut to the item's length as the
// designer shows them, and what each prints: zeros among shown digits keep
// their separators, suppressed ones do not.
TEST(SlotDecode, EditPictures) {
    struct Case {
        const char* number;
        bool negative;
        const char* picture;
        const char* shown;
    };
    const Case cases[] = {
        // 9: every digit and separator shown
        {"00000000000005", false, "99,999,999,999,999", "00,000,000,000,005"},
        {"00098765432109", false, "99,999,999,999,999", "00,098,765,432,109"},
        {"1234567", false, "999,999,999", "001,234,567"},
        {"000005", false, "999999", "000005"},
        // Z: blanks up to the first significant digit or '9' place
        {"0001234", false, "ZZZ,ZZ9", "  1,234"},
        {"0000000", false, "ZZZ,ZZ9", "      0"},
        {"00000000000005", false, "ZZ,ZZZ,ZZZ,ZZZ,ZZ9", "                 5"},
        {"0001234", false, "ZZZZZZ", "  1234"},
        {"0000000", false, "ZZZZZZ", "      "},
        // *: check protection
        {"0001234", false, "***,**9", "**1,234"},
        {"0000000", false, "***,**9", "******0"},
        // $: floating currency
        {"0001234", false, "$$$$,$$9", "  $1,234"},
        {"0000123", false, "$$$$,$$9", "    $123"},
        // signs: trailing, leading, floating
        {"0001234", true, "ZZZ,ZZ9-", "  1,234-"},
        {"0001234", false, "ZZZ,ZZ9-", "  1,234 "},
        {"0001234", false, "ZZZ,ZZ9CR", "  1,234  "},
        {"0001234", true, "ZZZ,ZZ9CR", "  1,234CR"},
        {"0001234", true, "999,999DB", "001,234DB"},
        {"0001234", false, "999,999+", "001,234+"},
        {"0001234", true, "999,999+", "001,234-"},
        {"0001234", true, "-ZZZ,ZZ9", "-  1,234"},
        {"0001234", false, "+ZZZ,ZZ9", "+  1,234"},
        {"0001234", true, "----,--9", "  -1,234"},
        {"0001234", false, "----,--9", "   1,234"},
        {"0000012", true, "----,--9", "     -12"},
        {"0001234", false, "++++,++9", "  +1,234"},
        {"0001234", true, "-----,-$9", "  -$1,234"},
        {"000012", true, "-ZZZZZ", "-   12"},
        {"000012", true, "ZZZZZ-", "   12-"},
        // decimals
        {"00012.50", false, "ZZZ,ZZ9.99", "     12.50"},
        {"00012.5", false, "ZZ9.99", " 12.50"},
        {"00000.05", false, "99,999.99", "00,000.05"},
        // times, dates and digit groups: the colon as the separator
        {"010203", false, "Z9:Z9:Z9", " 1:02:03"},
        {"000005", false, "Z9:Z9:Z9", " 0:00:05"},
        {"20261228", false, "9999:99:99", "2026:12:28"},
        {"000001234", false, "ZZZ:ZZZ:ZZ9", "      1:234"},
        // a number longer than its picture keeps its rightmost digits
        {"1234", false, "ZZ9", "234"},
        // no picture
        {"0012", true, "", "-12"},
        {"0000", false, "", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qivps::ApplyEditMask(c.number, c.negative, c.picture), c.shown) << c.picture << " " << c.number;
}

// An item's edit character stands in for its picture's currency sign or
// separators once the number is edited, wherever they land.
TEST(SlotDecode, EditCharacterTakesThePicturesPlace) {
    struct Case {
        WORD attribute;
        size_t length;
        BYTE edit;
        const char* number;
        const char* shown;
    };
    const Case cases[] = {
        {0xE000, 5, '\\', "01234", " \\1,234"},
        {0xE000, 5, '\\', "00012", "    \\12"},
        {0xE000, 5, 0, "01234", " $1,234"},
        {0x8400, 6, '.', "010203", " 1.02.03"},
        {0x0004, 8, '/', "20261228", "2026/12/28"},
        {0xC000, 7, '.', "0001234", "    1,234"},  // no place of its own: the edit character is unused
    };
    for (const Case& c : cases) {
        CItemFormat fmt;
        fmt.SetEdatr(c.attribute);
        fmt.SetEdchar(c.edit);
        qivps::SlotValue v;
        v.text = c.number;
        EXPECT_EQ(qivps::EditedNumber(fmt, c.length, v), c.shown)
            << std::hex << c.attribute << " " << c.number;
    }
}

// The date pictures of the designer's samples on a Sunday, a weekday in
// the first days of an era, and the day before it.
TEST(DatePicture, EveryPartOfThePictures) {
    auto day = [](int y, int m, int d) {
        std::tm t{};
        t.tm_year = y - 1900, t.tm_mon = m - 1, t.tm_mday = d;
        std::mktime(&t);
        return t;
    };
    struct Case {
        std::tm day;
        const char* picture;  // UTF-8
        bool suppress;
        const char* shown;
    };
    const Case cases[] = {
        {day(2026, 12, 27), "YY/MM/DD", false, "26/12/27"},
        {day(2026, 1, 5), "YYYY.MM.DD", false, "2026.01.05"},
        {day(2026, 1, 5), "YY年MM月DD日", true, "26年 1月 5日"},
        {day(2026, 12, 27), "YY/MMM/DD(WWW)", false, "26/Dec/27(Sun)"},
        {day(2026, 9, 2), "YYYY MMMM DD (WWWW)", false, "2026 September 02 (Wednesday)"},
        {day(2026, 12, 27), "GGGG ZZ年MM月DD日(SS)", false, "令和 08年12月27日(日)"},
        {day(2019, 5, 1), "G ZZ.MM.DD", false, "R 01.05.01"},
        {day(2019, 4, 30), "GGGG ZZ年", true, "平成 31年"},
        {day(1989, 1, 7), "GGGGZZ", false, "昭和64"},
        {day(2026, 12, 27), "MM-DD-YYYY", false, "12-27-2026"},
        {day(2026, 12, 27), "", false, ""},
    };
    for (const Case& c : cases) {
        const std::string got =
            qivps::FormatDatePicture(plat::sjis::FromUtf8Lossy(c.picture), c.day, c.suppress);
        EXPECT_EQ(plat::sjis::ToUtf8Lossy(got), c.shown) << c.picture;
    }
}

// The calls in their order, and the codes of calls made out of it.
TEST(StreamCalls, OrderAndCodes) {
    const std::string attr = WriteAttr("order.atr", "TITLE \"order\"\n");
    uint16_t rc = 1;
    EXPECT_EQ(ps_open(nullptr, 2, &rc, 0), nullptr);
    EXPECT_EQ(rc, QIVPS_RC_FILE);
    void* s = ps_open(attr.c_str(), 2, &rc, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(ps_set_codetype(16, 0), 0);
    EXPECT_EQ(ps_set_codetype(3, 0), -1);

    char page[8] = "ABCDEFG";
    PSOVERLAY none{{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, 0, 0};
    EXPECT_EQ(ps_write(s, nullptr, "SCREEN", page, nullptr), -1);
    EXPECT_EQ(ps_get_return_code(s), QIVPS_RC_ORDER);
    EXPECT_EQ(ps_set_overlay(s, 1, reinterpret_cast<const ::PSOVERLAY*>(&none)), -1);
    EXPECT_EQ(ps_set_formatsize(s, "FORM", 0), -1);
    EXPECT_EQ(ps_set_formatsize(s, "FORM", 7), 0);
    EXPECT_EQ(ps_set_overlay(s, 1, reinterpret_cast<const ::PSOVERLAY*>(&none)), 0);
    EXPECT_EQ(ps_write(s, nullptr, "SCREEN", page, nullptr), 0);
    EXPECT_EQ(ps_write_partition(s, "PH", 1, 0, page), -1);
    EXPECT_EQ(ps_control_printer(s, 11, 0, nullptr), -1);
    EXPECT_EQ(ps_control_printer(s, 0, 0, nullptr), 0);
    int other = 0;
    EXPECT_EQ(ps_write(&other, nullptr, "SCREEN", page, nullptr), -1);
    EXPECT_EQ(ps_get_return_code(&other), QIVPS_RC_HANDLE);
    // A cancelled run writes nothing and closes cleanly.
    EXPECT_EQ(ps_control_printer(s, 6, 0, nullptr), 0);
    EXPECT_EQ(ps_close(s, &rc), 0);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(ps_close(s, &rc), -1);
    EXPECT_EQ(rc, QIVPS_RC_HANDLE);

    // The code type set before an open is that stream's alone: the next
    // stream, of the next run, reads Shift-JIS again.
    void* utf8 = ps_open(attr.c_str(), 2, &rc, 0);
    void* sjis = ps_open(attr.c_str(), 2, &rc, 0);
    ASSERT_TRUE(utf8 && sjis);
    EXPECT_EQ(static_cast<qivps::Stream*>(utf8)->codeType, 16);
    EXPECT_EQ(static_cast<qivps::Stream*>(sjis)->codeType, 0);
    EXPECT_EQ(ps_close(utf8, &rc), 0);
    EXPECT_EQ(ps_close(sjis, &rc), 0);
}

}  // namespace
