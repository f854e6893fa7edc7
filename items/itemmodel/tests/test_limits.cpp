// Value limits, check messages, format and barcode tables and the
// automatic field length.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "cmnmessage.h"
#include "itemlimits.h"
#include "plat/wnd.h"
#include "sampletext.h"

// The second argument picks the limit: 2 asks for the upper one and 1 for the lower one, except
// that GetPropFil is asked for its upper limit with 0.
TEST(Limits, PositionsAndSizesByUnit) {
    struct Case {
        int unit;
        int pos, fil;
    };
    // The upper limit is 45 inches in the item's unit: 45 x 100 = 4500, 45 x 254 = 11430 and 45 x
    // 720 = 32400. The filler gets half of that, 22.5 inches. Units without a scale, such as 5 or
    // 0, give 0.
    const Case cases[] = {{1, 4500, 2250},    {2, 11430, 5715}, {3, 11430, 5715}, {4, 32400, 16200},
                          {12, 32400, 16200}, {5, 0, 0},        {7, 0, 0},        {0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetPropPos(c.unit, 2, 0), c.pos) << c.unit;
        EXPECT_EQ(GetPropSize(c.unit, 2, 0), c.pos);
        EXPECT_EQ(GetPropFil(c.unit, 0, 0), c.fil);
        EXPECT_EQ(GetOvdPropPos(c.unit, 2, 0), c.pos);
        EXPECT_EQ(GetOvdPropSize(c.unit, 2, 0), c.pos);
        EXPECT_EQ(GetOvdPropSpace(c.unit, 2, 120, 100), c.pos);
        // The lower limits do not depend on the unit: a position starts at 0, a size or filler at
        // 1, even for unit 5 whose upper limit is 0.
        EXPECT_EQ(GetPropPos(c.unit, 1, 0), 0);
        EXPECT_EQ(GetPropSize(c.unit, 1, 0), 1);
        EXPECT_EQ(GetPropFil(c.unit, 1, 0), 1);
        EXPECT_EQ(GetOvdPropPos(c.unit, 1, 0), 0);
        EXPECT_EQ(GetOvdPropSize(c.unit, 1, 0), 1);
    }
}

// The least spacing is minus half the scaled character size: size 100 at 150 percent is 150, so
// -75. Size 0 gives the same -60 as size 120 at 100 percent.
TEST(Limits, CharacterSpacing) {
    EXPECT_EQ(GetMinSpace(0, 50), -60);  // the scale is ignored without a size
    EXPECT_EQ(GetMinSpace(100, 150), -75);
    EXPECT_EQ(GetMinSpace(120, 100), -60);
    EXPECT_EQ(GetOvdPropSpace(4, 1, 120, 100), -60);
    EXPECT_EQ(GetOvdPropSpace(12, 1, 240, 100), -120);
    EXPECT_EQ(GetOvdPropSpace(1, 1, 120, 100), -8);  // -1/12 inch in hundredths
}

TEST(Limits, OtherLimits) {
    struct Case {
        int lower, upper;
        int got1, got2;
    };
    // The first call in a row asks for the lower limit and the second for the upper one. The last
    // argument can change the range: the scale ends at 999 with 3 but at 200 with 1, and the font
    // size starts at 10 with 1 but at 30 with 0.
    const Case cases[] = {
        {1, 999, GetPropPichi(1, 0), GetPropPichi(2, 0)},
        {1, 999, GetPropScal(1, 3), GetPropScal(2, 3)},
        {1, 200, GetPropScal(1, 1), GetPropScal(2, 1)},
        {10, 3000, GetPropFontSize(1, 1), GetPropFontSize(2, 1)},
        {30, 3000, GetPropFontSize(1, 0), GetPropFontSize(0, 0)},
        {1, 999, GetPropTurnNum(1, 0), GetPropTurnNum(2, 0)},
        {1, 999, GetPropRepNum(1, 0), GetPropRepNum(2, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got1, c.lower);
        EXPECT_EQ(c.got2, c.upper);
    }
}

TEST(Limits, LengthByType) {
    struct Case {
        int which, type, textBox, filler;
        int want;
    };
    // The flags matter only for some types. Type 0x22 rises from 999 to 9999 as a filler but not
    // as a text box, 0x24 rises from 2997 to 9999 as a text box, and 0x21 stays at 18 with or
    // without the filler flag.
    const Case cases[] = {
        {1, 0x23, 0, 0, 2},    {1, 0x22, 0, 0, 1},    {1, 0x21, 1, 1, 1},    {2, 0x21, 0, 0, 18},
        {2, 0x21, 0, 1, 18},   {2, 0x23, 0, 0, 998},  {2, 0x28, 0, 0, 12},   {2, 0x29, 0, 0, 10},
        {2, 0x2E, 0, 0, 9999}, {2, 0x2F, 0, 1, 240},  {2, 0x24, 1, 0, 9999}, {2, 0x24, 0, 0, 2997},
        {2, 0x22, 0, 0, 999},  {2, 0x22, 0, 1, 9999}, {2, 0x44, 0, 0, 2997}, {2, 0x44, 0, 1, 9999},
        {2, 0x22, 1, 0, 999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPropLen(c.which, c.type, c.textBox, c.filler), c.want)
            << c.which << " " << std::hex << c.type << " " << c.textBox << " " << c.filler;
}

TEST(Limits, TextLimitsAndCounts) {
    // The index is the id that is passed in; the ids at both ends, 0 and 7, have no limit entry
    // and give 0.
    const int want[] = {0, 32, 6, 28, 3, 1, 999, 0};
    for (int id = 0; id < 8; ++id) EXPECT_EQ(GetPropTextLimit(id), want[id]) << id;
    // Counts the characters of the decimal text, sign included: 0 needs one, and -45 needs three
    // just as 999 does.
    EXPECT_EQ(GetPropLimit(0), 1);
    EXPECT_EQ(GetPropLimit(999), 3);
    EXPECT_EQ(GetPropLimit(-45), 3);
    // Agrees with the font size test below, where the last listed size, 720, has index 16.
    EXPECT_EQ(GetPropFontSizeCnt(), 17);
    EXPECT_EQ(GetPropFontStyleCnt(), 4);
}

TEST(Limits, CheckMessages) {
    EXPECT_EQ(GetCheckAreaMsg(6), 2605);
    EXPECT_EQ(GetCheckAreaMsg(7), 1955);
    EXPECT_EQ(GetCheckAreaMsg(8), 1951);
    EXPECT_EQ(GetCheckAreaMsg(0), 0);
    EXPECT_EQ(GetCheckAreaMsg(5), 0);
    EXPECT_EQ(GetCheckRectItemMsg(1), 2843);
    EXPECT_EQ(GetCheckRectItemMsg(2), 2844);
    EXPECT_EQ(GetCheckRectItemMsg(3), 2845);
    EXPECT_EQ(GetCheckRectItemMsg(4), 0);

    struct Case {
        int bits, kind, flag, want;
    };
    // Bits 0x10 to 0x80 are decided before the low ones: 0x11 with the flag gives 507, not 1015.
    // The flag turns 1007 into 507 for 0x10 and 0x80 but not for 0x20 and 0x40. Kind 1 gets no
    // message without the flag, and 0x100 gives one for kind 2 but not for kind 3.
    const Case cases[] = {
        {0, 2, 0, 0},        {0x10, 1, 0, 0},    {0x10, 2, 0, 1007}, {0x10, 2, 1, 507},
        {0x20, 2, 1, 1007},  {0x40, 3, 1, 1007}, {0x80, 3, 1, 507},  {0x10, 1, 1, 507},
        {0x20, 1, 1, 1007},  {0x01, 2, 0, 1015}, {0x08, 3, 1, 1015}, {0x01, 1, 0, 0},
        {0x100, 2, 0, 1012}, {0x100, 3, 0, 0},   {0x1000, 2, 0, 0},  {0x11, 2, 1, 507},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCheckGrphMsg(c.bits, c.kind, c.flag), c.want)
            << std::hex << c.bits << " " << c.kind << " " << c.flag;
}

TEST(Limits, RoundedCorners) {
    struct Case {
        BYTE code;
        int a, b, c, d;
    };
    // Either half of the code byte clears flags, and a flag stays 1 only if both halves leave it.
    // In 0x12 the 1 leaves 0,1,0,1 and the 2 leaves 1,1,0,0, which together give 0,1,0,0.
    const Case cases[] = {
        {0x00, 1, 1, 1, 1}, {0x12, 0, 1, 0, 0}, {0x10, 0, 1, 0, 1}, {0x01, 0, 1, 0, 1},
        {0x30, 1, 0, 1, 0}, {0x03, 1, 0, 1, 0}, {0x40, 0, 0, 1, 1}, {0x04, 0, 0, 1, 1},
        {0x20, 1, 1, 0, 0}, {0x02, 1, 1, 0, 0}, {0x55, 1, 1, 1, 1}, {0x13, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Start values that the function does not return, so an output it fails to set is noticed.
        int a = -1, b = -1, cc = -1, d = -1;
        GetRoundFlg(c.code, a, b, cc, d);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::vector<int>{a, b, cc, d}), (std::vector<int>{c.a, c.b, c.c, c.d}))
            << std::hex << int(c.code);
    }
}

TEST(Tables, NumericFormatLists) {
    struct Expect {
        BYTE list;
        int rows;
        LONG firstMsg, lastMsg;
    };
    const Expect lists[] = {{1, 30, 80, 129}, {2, 5, 102, 130}, {3, 20, 109, 134}};
    for (const Expect& e : lists) {
        const nump_inf* t = GetNumTbl(e.list);
        // The rows are read right below, so a missing list has to end the test here.
        ASSERT_NE(t, nullptr);
        int n = 0;
        while (t[n].lMsg != -1) ++n;
        EXPECT_EQ(n, e.rows) << int(e.list);
        EXPECT_EQ(t[0].lMsg, e.firstMsg);
        EXPECT_EQ(t[n - 1].lMsg, e.lastMsg);
    }
    // List numbers outside 1 to 3 give null, which callers must check before walking the rows.
    EXPECT_EQ(GetNumTbl(0), nullptr);
    EXPECT_EQ(GetNumTbl(4), nullptr);
    const nump_inf* three = GetNumTbl(3);
    EXPECT_EQ(three[2].wEdatr, 0x0001);
    EXPECT_EQ(three[2].wSepa, 1);
    EXPECT_EQ(three[15].wEdatr, 0x8001);
    EXPECT_EQ(three[15].wSepa, 7);
    EXPECT_EQ(GetNumTbl(1)[0].wSepa, 0xFFFF);

    struct Fmt {
        WORD attribute;
        int want;
    };
    // A single bit does not decide the list: 0x0001 belongs to list 3, yet 0x9999, which also has
    // that bit set, gives list 1.
    const Fmt fmts[] = {{0x8500, 3}, {0xE800, 2}, {0x4000, 1}, {0x0001, 3},
                        {0x0002, 3}, {0xF108, 2}, {0x9999, 1}, {0x0C00, 3}};
    for (const Fmt& f : fmts) EXPECT_EQ(GetNumFmt(f.attribute), f.want) << std::hex << f.attribute;
}

// The format lists of the numeric sheet name each format by the sample it
// prints: a label that names another format makes the user pick a format
// the item does not get (a zero-filled number listed as zero-suppressed).
TEST(Tables, NumericFormatListsNameTheirFormats) {
    for (BYTE list : {1, 2, 3}) {
        for (const nump_inf* row = GetNumTbl(list); row->lMsg != -1; ++row) {
            const WORD a = row->wEdatr;
            // Digit groups: their sample shows no separators.
            if (a & 0x0001) continue;
            // Four digits, a time's six, a date's eight; the currency sign
            // shows as the yen sign.
            const short length = (a & 0x0400) ? 6 : (a & 0x0006) ? 8 : 4;
            // Builds the expected label with the same function that formats a sample, so that
            // label and attribute cannot drift apart unnoticed. Attribute 0x4000 is sampled with 4
            // digits, 0x8500 with 6 because it contains 0x0400.
            std::string want = GetNumDspStr(length, a, 0, 0, 0, 0).str();
            // In the Japanese code page the byte of the backslash is displayed as the yen sign,
            // and the string resources hold that byte.
            for (char& c : want)
                if (c == '$') c = '\\';
            EXPECT_EQ(MyLoadString(static_cast<UINT>(row->lMsg)), want)
                << "string " << row->lMsg << " names attribute 0x" << std::hex << a;
        }
    }
}

TEST(Tables, BarcodeKinds) {
    // The table ends at a row whose message is 0. Row numbers are not kind numbers: row 0 holds
    // kind 2 and row 5 holds kind 1.
    const BcKindTbl* kinds = GetBcKindTbl();
    int n = 0;
    while (kinds[n].lMsg != 0) ++n;
    EXPECT_EQ(n, 17);
    EXPECT_EQ(kinds[0].lKind, 2);
    EXPECT_EQ(kinds[0].lMsg, 305);
    EXPECT_EQ(kinds[5].lKind, 1);
    EXPECT_EQ(kinds[5].wMinLen, 3);
    EXPECT_EQ(kinds[5].wMaxLen, 34);
    const BYTE qr[9] = {0, 0, 0, 0, 0, 7, 6, 6, 6};
    EXPECT_EQ(kinds[15].lKind, 216);
    EXPECT_EQ(std::memcmp(kinds[15].abOption, qr, 9), 0);
    EXPECT_EQ(kinds[16].wMaxLen, 9999);
    const BYTE ean[9] = {7, 6, 5, 0, 6, 7, 0, 0, 0};
    EXPECT_EQ(kinds[11].lKind, 197);
    EXPECT_EQ(std::memcmp(kinds[11].abOption, ean, 9), 0);

    const BcKindTbl* fim = GetBcFimKindTbl();
    EXPECT_EQ(fim[0].lKind, 213);
    EXPECT_EQ(fim[2].lMsg, 401);
    EXPECT_EQ(fim[3].lMsg, 0);

    // A fixed data length in the kind table agrees with GetBarLength.
    for (int i = 0; i < n; ++i) {
        // Rows with equal minimum and maximum must report that length, the others -1. Row 5, kind
        // 1, allows 3 to 34 characters and therefore expects -1.
        const int fixed = GetBarLength(static_cast<BYTE>(kinds[i].lKind));
        if (kinds[i].wMinLen == kinds[i].wMaxLen)
            EXPECT_EQ(fixed, kinds[i].wMinLen) << kinds[i].lKind;
        else
            EXPECT_EQ(fixed, -1) << kinds[i].lKind;
    }
    EXPECT_EQ(GetBarLength(7), 13);
    EXPECT_EQ(GetBarLength(8), 15);
    EXPECT_EQ(GetBarLength(214), 1);
    // An unknown kind also gives -1, so the result alone does not tell it from a kind of variable
    // length.
    EXPECT_EQ(GetBarLength(0), -1);
}

TEST(Tables, FontSizeEntries) {
    struct Case {
        int size, index;
    };
    // Sizes are tenths of a point and must match a listed size exactly: 125 is not rounded to 120
    // but gives -1.
    const Case cases[] = {{80, 0},   {105, 3},  {120, 5},   {720, 16}, {125, -1},
                          {130, -1}, {721, -1}, {7200, -1}, {0, -1}};
    for (const Case& c : cases) EXPECT_EQ(MjSize_SetCursol(c.size), c.index) << c.size;
}

TEST(Tables, UnitTexts) {
    EXPECT_FLOAT_EQ(UnitStrtoNum("12.5"), 12.5f);
    // Text that is not a number reads as 0 instead of reporting an error.
    EXPECT_FLOAT_EQ(UnitStrtoNum("x"), 0.0f);
    EXPECT_EQ(UnitNumtoStr(105), "10.5");
    // The sign has to survive although the whole part, -7 / 10, is 0 in integer division.
    EXPECT_EQ(UnitNumtoStr(-7), "-0.7");
}

TEST(AutoLength, SingleKindOfCharacters) {
    struct Case {
        int unit, mode, size, pitch, count;
        float start;
        const char* want;
    };
    // The length is the cells plus half the character height. With pitch 100 a cell is 0.1 inch
    // and size 120 is 1/6 inch high, so 5 characters give 0.50 + 0.08 = 0.58. For size 240 in mode
    // 2 the last character counts 0.33: 0.20 + 0.33 + 0.17 = 0.70. Unit 4 counts 1/720 inch, and
    // 418 of them are again about 0.58 inch.
    const Case cases[] = {
        {1, 1, 120, 100, 5, 0, "0.58"},  // narrow characters take their cells
        {1, 1, 120, 100, 0, 0, "0.08"},  // half the character height alone
        {1, 2, 120, 50, 3, 0, "0.68"},
        {1, 2, 240, 100, 3, 0, "0.70"},      // the last character is wider than its cell
        {1, 1, 120, 10, 10, 44.5f, "0.50"},  // cut to the room before 45 inches
        {1, 1, 120, 10, 30, 0, "22.50"},     // cut to the greatest filler
        {4, 1, 120, 100, 5, 0, "418"},
        {1, 1, 120, 0, 5, 0, "0.50"},  // no pitch: each character its own width
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetAutoLen(c.unit, c.mode, c.size, c.pitch, c.count, c.start), c.want)
            << c.mode << " " << c.size << " " << c.pitch << " " << c.count;
}

TEST(AutoLength, MixedTextsAndChoiceCaptions) {
    const CString a = "\x82\xA0";  // one double-byte character
    // Narrow characters take cells from the first pitch and double-byte ones from the second: 3 x
    // 0.1 + 0.08 = 0.38, while two double-byte characters take 2 x 0.2 + 0.08 = 0.48. An empty
    // text keeps the 0.08.
    EXPECT_EQ(GetAutoLenMix(1, "ABC", 120, 100, 50, 0), "0.38");
    EXPECT_EQ(GetAutoLenMix(1, a + a, 120, 100, 50, 0), "0.48");
    EXPECT_EQ(GetAutoLenMix(1, "AB" + a, 120, 100, 50, 0), "0.48");
    EXPECT_EQ(GetAutoLenMix(1, "", 120, 100, 50, 0), "0.08");
    // Cells narrower than the characters: the first double-byte character
    // counts at its own width.
    EXPECT_EQ(GetAutoLenMix(1, "A" + a + a, 240, 200, 200, 0), "0.60");
    // A choice caption needs room beyond its text: the plain length of "AB" would be 0.2 + 0.08 =
    // 0.28, but 0.56 is expected.
    EXPECT_EQ(GetAutoLenRC(1, "AB", 120, 100, 50, 0), "0.56");
    EXPECT_EQ(GetAutoLenRC(4, "AB", 120, 100, 50, 0), "404");
}

TEST(Windows, MoveCtlWindowPlacesAtTheReferenceCorner) {
    CWnd parent, moved, reference;
    // The parent stands away from the screen origin, so mixing up screen and client coordinates
    // would show in the result.
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 50, 60, 400, 300,
                                nullptr, nullptr));
    ASSERT_TRUE(moved.Create(AfxRegisterWndClass(0), "moved", WS_CHILD | WS_VISIBLE, CRect(5, 5, 85, 25),
                             &parent, 1));
    ASSERT_TRUE(reference.Create(AfxRegisterWndClass(0), "reference", WS_CHILD | WS_VISIBLE,
                                 CRect(120, 70, 300, 90), &parent, 2));
    MoveCtlWindow(&parent, &moved, &reference);
    CRect rect;
    moved.GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates; they are turned into the parent's before
    // comparing. The window was 80 x 20, so from (120, 70) it must end at (200, 90), not at the
    // reference's right edge of 300.
    parent.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(120, 70, 200, 90));  // moved, its size kept
    // A missing control must be tolerated; returning without a crash is the whole check.
    MoveCtlWindow(&parent, nullptr, &reference);
    reference.DestroyWindow();
    moved.DestroyWindow();
    parent.DestroyWindow();
}
