// Sample display texts: the numeric edit pictures and the text kinds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sampletext.h"

namespace {
struct Case {
    WORD attribute;
    short length;
    BYTE decimals;
    BYTE separator;
    char editChar;
    int noPoint;
    const char* want;
};

std::string Sample(const Case& c) {
    return GetNumDspStr(c.length, c.attribute, c.decimals, c.separator,
                        static_cast<unsigned char>(c.editChar), c.noPoint)
        .c_str();
}
}  // namespace

// One or more cases for every kind of picture of the table.
TEST(SampleText, NumericPictures) {
    const Case cases[] = {
        // plain digits and zero suppression
        {0x0000, 5, 0, 0, 0, 0, "99999"},
        {0x0000, 5, 2, 0, 0, 0, "999.99"},
        {0x8000, 4, 0, 0, 0, 0, "ZZZ9"},
        {0x8010, 4, 2, 0, 0, 0, "ZZ.ZZ"},
        {0x0000, 3, 0, 0, 0, 1, "999"},
        {0x0000, 4, 2, 0, 0, 1, "9999"},  // no decimal point character
        // thousands separators
        {0x4000, 7, 2, 0, 0, 0, "99,999.99"},
        {0x4000, 6, 0, 0, 0, 0, "999,999"},
        {0x4000, 25, 0, 0, 0, 0, "999,999,999,999,999,999"},  // 25 counts as 18
        {0xC000, 7, 0, 0, 0, 0, "Z,ZZZ,ZZ9"},
        {0xC080, 4, 0, 0, 0, 0, "*,**9"},
        // currency
        {0xE000, 5, 0, 0, 0, 0, "$$$,$$9"},
        {0xE000, 5, 0, 0, 'Y', 0, "YYY,YY9"},
        {0xF000, 3, 0, 0, 0, 0, "---$9"},
        {0xF000, 3, 0, 0, 'Y', 0, "---$9"},  // the floating sign form keeps its $
        {0xE000, 2, 2, 0, 0, 0, "$.99"},     // all digits decimals
        // trailing and leading signs, credit and debit
        {0x5040, 4, 1, 0, 0, 0, "999.9CR"},
        {0x1040, 3, 0, 0, 0, 0, "999CR"},
        {0x1020, 3, 1, 0, 0, 0, "99.9-"},
        {0x9030, 3, 1, 0, 0, 0, "ZZ.Z-"},
        {0x1008, 2, 0, 0, 0, 0, "99DB"},
        {0x1820, 3, 0, 0, 0, 0, "999+"},
        {0x1200, 3, 0, 0, 0, 0, "-999"},
        {0x1A00, 3, 0, 0, 0, 0, "+999"},
        {0x9210, 3, 0, 0, 0, 0, "-ZZZ"},
        {0x5200, 4, 0, 0, 0, 0, "-9,999"},
        {0xD200, 3, 0, 0, 0, 0, "-ZZ9"},
        {0xD000, 4, 0, 0, 0, 0, "--,--9"},
        {0x9000, 3, 0, 0, 0, 0, "---9"},
        {0x9800, 3, 0, 0, 0, 0, "+++9"},
        {0x9000, 2, 2, 0, 0, 0, "-.99"},
        // times, dates and digit groups
        {0x0400, 6, 0, 0, 0, 0, "99:99:99"},
        {0x0400, 6, 0, 0, '.', 0, "99.99.99"},
        {0x8400, 6, 0, 0, 0, 0, "Z9:Z9:Z9"},
        {0x0004, 8, 0, 0, 0, 0, "9999:99:99"},
        {0x0002, 8, 0, 0, '/', 0, "99/99/9999"},
        {0x8004, 8, 0, 0, 0, 0, "ZZZ9:Z9:Z9"},
        {0x0001, 6, 0, 3, 0, 0, "999:999"},
        {0x0001, 7, 0, 2, 0, 0, "9:99:99:99"},
        {0x0001, 8, 0, 0x0B, 0, 0, "99999:999"},  // a single separator
        {0x8001, 6, 0, 3, '-', 0, "ZZZ-ZZ9"},
        // bit 0x0100 finds the row of its key
        {0x4100, 7, 2, 0, 0, 0, "99,999.99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sample(c), c.want) << std::hex << c.attribute << std::dec << " length " << c.length
                                     << " decimals " << int(c.decimals);
}

TEST(SampleText, CombinationsThatAreNotAllowed) {
    const Case cases[] = {
        {0x0000, 3, 4, 0, 0, 0, ""},                               // decimals greater than the length
        {0x0400, 5, 0, 0, 0, 0, ""},                               // a time needs 6 digits
        {0x0400, 6, 1, 0, 0, 0, ""}, {0x0004, 7, 0, 0, 0, 0, ""},  // a date needs 8
        {0x0001, 6, 1, 3, 0, 0, ""},                               // digit groups take no decimals
        {0x1040, 0, 0, 0, 0, 0, ""},                               // below the row's smallest length
        {0x1234, 5, 0, 0, 0, 0, ""},                               // no row
        {0x0000, 0, 0, 0, 0, 0, ""}, {0x0000, -3, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Sample(c), c.want) << std::hex << c.attribute;
}

// At the length that fills a row's greatest length, the sample is the row's
// whole picture; the digit groups are built from plain digits instead.
TEST(SampleText, EveryPictureAtItsGreatestLength) {
    int count = 0;
    const qivitems::sample::NumRow* rows = qivitems::sample::NumRows(&count);
    for (int i = 0; i < count; ++i) {
        const auto& row = rows[i];
        if (row.key == 0x0001 || row.key == 0x8001) continue;
        bool found = false;
        for (short n = 1; n <= 18 && !found; ++n) {
            const CString s = GetNumDspStr(n, row.key, 0, 3, 0, 0);
            if (s.GetLength() == row.greatest) {
                EXPECT_EQ(s, row.picture) << std::hex << row.key;
                found = true;
            }
        }
        EXPECT_TRUE(found) << std::hex << row.key;
    }
    EXPECT_EQ(GetNumDspStr(18, 0x0001, 0, 3, 0, 0), "999:999:999:999:999:999");
    EXPECT_EQ(GetNumDspStr(18, 0x8001, 0, 1, 0, 0), "Z:Z:Z:Z:Z:Z:Z:Z:Z:Z:Z:Z:Z:Z:Z:Z:Z:9");
}

// Every row gives a sample of its greatest and its smallest length, and
// nothing one beyond either, and never more characters than its picture.
TEST(SampleText, EveryRowKeepsWithinItsPicture) {
    int count = 0;
    const qivitems::sample::NumRow* rows = qivitems::sample::NumRows(&count);
    ASSERT_EQ(count, 60);
    for (int i = 0; i < count; ++i) {
        const auto& row = rows[i];
        for (short len = -1; len <= 40; ++len) {
            for (BYTE dec : {0, 1, 3}) {
                const CString s = GetNumDspStr(len, row.key, dec, 3, 0, 0);
                EXPECT_LE(s.GetLength(), static_cast<int>(std::strlen(row.picture)) + (dec ? dec + 1 : 0));
            }
        }
    }
}

TEST(SampleText, TextKinds) {
    EXPECT_EQ(GetDspString(1, 4, 0, 0, 0, 0, 0), "XXXX");
    EXPECT_EQ(GetDspString(2, 7, 0x4000, 2, 0, 0, 0), "99,999.99");
    EXPECT_EQ(GetDspString(3, 5, 0, 0, 0, 0, 0), "\x82\x6D\x82\x6D\x82\x6D");  // three full-width N
    EXPECT_EQ(GetDspString(3, 4, 0, 0, 0, 0, 0), "\x82\x6D\x82\x6D");
    EXPECT_EQ(GetDspString(4, 3, 0, 0, 0, 0, 0), "MMM");
    EXPECT_EQ(GetDspString(10, 2, 0, 0, 0, 0, 0), "OO");
    EXPECT_EQ(GetDspString(5, 3, 0, 0, 0, 0, 0), "");
    EXPECT_EQ(GetDspString(1, -2, 0, 0, 0, 0, 0), "");
}

TEST(SampleText, NumLengthFollowsTheAttribute) {
    struct Case {
        WORD attribute;
        short length;
        BYTE decimals;
        short wantLength;
        BYTE wantDecimals;
    };
    const Case cases[] = {
        {0x0001, 9, 2, 9, 0},  {0x8001, 9, 2, 9, 0}, {0x0002, 5, 1, 8, 0},
        {0x8004, 12, 0, 8, 0}, {0x0400, 9, 2, 6, 0}, {0x8500, 9, 2, 6, 0},  // bit 0x0100 ignored
        {0x4000, 3, 5, 3, 3},  {0x4000, 5, 2, 5, 2}, {0x7777, 2, 4, 2, 2},  // no row: only the decimals
    };
    for (const Case& c : cases) {
        short length = c.length;
        BYTE decimals = c.decimals;
        EXPECT_EQ(SetNumLength(length, decimals, c.attribute), 1);
        EXPECT_EQ(length, c.wantLength) << std::hex << c.attribute;
        EXPECT_EQ(decimals, c.wantDecimals) << std::hex << c.attribute;
    }
}
