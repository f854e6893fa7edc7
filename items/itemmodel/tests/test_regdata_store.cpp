// The initial-value store in memory: value encodings, the separate text and
// integer maps, byte strings of the wrong length or with stray characters,
// section paths and section copies.
#include <gtest/gtest.h>

#include <string>

#include "registrydata.h"

namespace {

const CString kKey("Initial Value\\Item\\Font\\Size");

TEST(RegDataStore, IntegerWidthsShareOneMapAndTruncateOnReading) {
    CRegistryData reg;
    int i = 0;
    // Each SetData replaces the integer under the key. Widening keeps the value of the source
    // type: char -1 stays -1, while unsigned char 255 stays 255 and unsigned short 0xFFFF stays
    // 65535.
    reg.SetData(kKey, static_cast<char>(-1));
    ASSERT_EQ(reg.GetData(kKey, i), 1);
    EXPECT_EQ(i, -1);
    reg.SetData(kKey, static_cast<unsigned char>(255));
    reg.GetData(kKey, i);
    EXPECT_EQ(i, 255);
    reg.SetData(kKey, static_cast<unsigned short>(0xFFFF));
    reg.GetData(kKey, i);
    EXPECT_EQ(i, 0xFFFF);
    reg.SetData(kKey, static_cast<short>(-2));
    reg.GetData(kKey, i);
    EXPECT_EQ(i, -2);

    // 300 is 0x12C; an unsigned char takes the low byte 0x2C, which is 44. The loss is not
    // reported, as GetData still answers 1.
    reg.SetData(kKey, 300);
    unsigned char uc = 0;
    char c = 0;
    short s = 0;
    unsigned short us = 0;
    ASSERT_EQ(reg.GetData(kKey, uc), 1);
    EXPECT_EQ(uc, 44);
    // The stored integer stays whole between reads: the 16-bit types each take 0x2345 and the char
    // takes 0x45 from the same value.
    reg.SetData(kKey, 0x12345);
    reg.GetData(kKey, us);
    reg.GetData(kKey, s);
    reg.GetData(kKey, c);
    EXPECT_EQ(us, 0x2345);
    EXPECT_EQ(s, 0x2345);
    EXPECT_EQ(c, 0x45);
}

TEST(RegDataStore, TextAndIntegerValuesAreKeptApart) {
    CRegistryData reg;
    reg.SetData(kKey, 5);
    CString text("untouched");
    // A key present only as an integer is a miss for a text read, and a miss leaves the caller's
    // variable as it was. Callers can therefore preset a default before the call.
    EXPECT_EQ(reg.GetData(kKey, text), 0);
    EXPECT_EQ(text, "untouched");

    reg.SetData(kKey, CString("MS"));
    int v = 0;
    ASSERT_EQ(reg.GetData(kKey, v), 1);  // both live under the same key
    EXPECT_EQ(v, 5);
    ASSERT_EQ(reg.GetData(kKey, text), 1);
    EXPECT_EQ(text, "MS");

    CPoint pt(9, 9);
    reg.SetData(CString("A\\N"), 3);
    EXPECT_EQ(reg.GetData(CString("A\\N"), pt), 0);  // a point is a text
    EXPECT_EQ(pt, CPoint(9, 9));
    // v still holds the 5 read earlier, because a missing key writes nothing.
    EXPECT_EQ(reg.GetData(CString("A\\Missing"), v), 0);
    EXPECT_EQ(v, 5);
}

// One input text with the two numbers expected from it, used for both a CPoint (x, y) and a CSize
// (cx, cy).
struct PairCase {
    const char* text;
    int x, y;
};

TEST(RegDataStore, PointsAndSizesRoundTripAndMalformedTextsConvertFieldByField) {
    CRegistryData reg;
    const CString key("Initial Value\\MedConst\\Start Position");
    reg.SetData(key, CPoint(12, -3));
    CString text;
    reg.GetData(key, text);
    EXPECT_EQ(text, "12,-3");
    CPoint pt;
    ASSERT_EQ(reg.GetData(key, pt), 1);
    EXPECT_EQ(pt, CPoint(12, -3));
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would not be an int constant.
    reg.SetData(key, CSize(-2147483647 - 1, 2147483647));
    CSize sz;
    ASSERT_EQ(reg.GetData(key, sz), 1);
    EXPECT_EQ(sz.cx, -2147483647 - 1);
    EXPECT_EQ(sz.cy, 2147483647);

    // A text without a comma fills only the second field, so "7" gives 0 and 7. A third field is
    // ignored, blanks and a plus sign are accepted, digits count up to the first other character,
    // and a number too large stops at 2147483647 instead of wrapping.
    const PairCase cases[] = {
        {"7", 0, 7},   {",5", 0, 5}, {" -4 , +6", -4, 6}, {"1,2,3", 1, 2},
        {"x,y", 0, 0}, {"", 0, 0},   {"12abc,9z", 12, 9}, {"99999999999,1", 2147483647, 1},
    };
    for (const PairCase& c : cases) {
        reg.SetData(key, CString(c.text));
        // 77 occurs in no expected result, so a field that GetData left unwritten would show up,
        // even for the empty text that gives 0 and 0.
        CPoint p(77, 77);
        CSize s(77, 77);
        ASSERT_EQ(reg.GetData(key, p), 1) << c.text;
        ASSERT_EQ(reg.GetData(key, s), 1) << c.text;
        EXPECT_EQ(p, CPoint(c.x, c.y)) << c.text;
        EXPECT_EQ(s.cx, c.x) << c.text;
        EXPECT_EQ(s.cy, c.y) << c.text;
    }
}

TEST(RegDataStore, ByteStringsEncodeLowerCaseAndDecodeOnlyWhatFits) {
    CRegistryData reg;
    const CString key("Initial Value\\OverLay\\Attribute\\Style Pattern");
    // Each byte takes exactly two digits, so 0x0A must keep its leading zero for the pairs to line
    // up on decoding.
    const unsigned char bytes[] = {0x0A, 0xFF, 0x00};
    reg.SetData(key, bytes, 3);
    CString text;
    reg.GetData(key, text);
    EXPECT_EQ(text, "0aff00");
    unsigned char back[3] = {1, 2, 3};
    ASSERT_EQ(reg.GetData(key, back, 3), 1);
    EXPECT_EQ(back[0], 0x0A);
    EXPECT_EQ(back[1], 0xFF);
    EXPECT_EQ(back[2], 0x00);

    // Longer than the buffer: refused, the buffer (and what lies after it) untouched.
    unsigned char guard[4] = {0x11, 0x22, 0x33, 0x44};
    EXPECT_EQ(reg.GetData(key, guard, 2), 0);
    EXPECT_EQ(guard[0], 0x11);
    EXPECT_EQ(guard[1], 0x22);
    EXPECT_EQ(guard[2], 0x33);

    // Shorter, odd and mixed case: two bytes decoded, the third left alone.
    reg.SetData(key, CString("0AFf0"));
    unsigned char three[3] = {0x55, 0x55, 0x55};
    // The answer is 1 although only part of the buffer was filled. A caller cannot tell a short
    // value from a full one, and the remaining bytes keep their earlier contents.
    ASSERT_EQ(reg.GetData(key, three, 3), 1);
    EXPECT_EQ(three[0], 0x0A);
    EXPECT_EQ(three[1], 0xFF);
    EXPECT_EQ(three[2], 0x55);

    // Characters that are no hexadecimal digits count as 0.
    reg.SetData(key, CString("zg1-\x82\xA0"));
    unsigned char odd[3] = {9, 9, 9};
    ASSERT_EQ(reg.GetData(key, odd, 3), 1);
    EXPECT_EQ(odd[0], 0x00);
    EXPECT_EQ(odd[1], 0x10);
    EXPECT_EQ(odd[2], 0x00);

    // No count, no buffer.
    reg.SetData(key, bytes, 0);
    reg.GetData(key, text);
    EXPECT_TRUE(text.IsEmpty());
    reg.SetData(key, bytes, -5);
    reg.GetData(key, text);
    EXPECT_TRUE(text.IsEmpty());
    // A valid value is stored again first, so the two refusals come from the null buffer and the
    // negative count and not from an empty text.
    reg.SetData(key, bytes, 3);
    EXPECT_EQ(reg.GetData(key, nullptr, 3), 0);
    EXPECT_EQ(reg.GetData(key, back, -1), 0);
}

TEST(RegDataStore, KeysSplitAtTheLastBackslash) {
    CString section("keep"), entry("keep");
    // An empty key is the case that answers 0, and both outputs keep their contents.
    EXPECT_EQ(KeytoSection(CString(""), section, entry), 0);
    EXPECT_EQ(section, "keep");
    ASSERT_EQ(KeytoSection(kKey, section, entry), 1);
    EXPECT_EQ(section, "Initial Value\\Item\\Font");
    EXPECT_EQ(entry, "Size");
    // Without a backslash the whole key is the entry and the section is empty; this still counts
    // as a success.
    ASSERT_EQ(KeytoSection(CString("Size"), section, entry), 1);
    EXPECT_TRUE(section.IsEmpty());
    EXPECT_EQ(entry, "Size");
    // The trail byte 0x5C of a double-byte character is no separator.
    ASSERT_EQ(KeytoSection(CString("A\\\x95\x5C"), section, entry), 1);
    EXPECT_EQ(section, "A");
    EXPECT_EQ(entry, "\x95\x5C");
}

TEST(RegDataStore, SectionPathsOfTheIdentifiers) {
    // A second argument other than 0 puts the "QOV2-5" level into the overlay paths 31 and 43,
    // while 13 and 23 have the same form without it.
    EXPECT_EQ(GetSection(31, 1), "Initial Value\\QOV2-5\\OverLay String\\Attribute");
    EXPECT_EQ(GetSection(31, 0), "Initial Value\\OverLay String\\Attribute");
    EXPECT_EQ(GetSection(43, 2), "Initial Value\\QOV2-5\\OverLay\\Round");
    EXPECT_EQ(GetSection(13, 1), "Initial Value\\Item\\Font");
    EXPECT_EQ(GetSection(23, 1), "Initial Value\\Float Line\\Round");
    EXPECT_EQ(GetSection(53, 0), "Initial Value\\Item\\Radio CheckBox");
    EXPECT_EQ(GetSection(1, 0), "Initial Value\\Grid");
    // Identifiers without a section give an empty path instead of falling back to a neighbouring
    // one.
    for (int id : {0, 5, 10, 18, 20, 24, 30, 34, 40, 44, 52, 54, -1})
        EXPECT_TRUE(GetSection(id, 0).IsEmpty()) << id;
}

TEST(RegDataStore, SectionCopiesTakeOnlyKeysUnderThePrefix) {
    CRegistryData src, dst;
    src.SetData(CString("Initial Value\\Item\\Font\\Size"), 120);
    src.SetData(CString("Initial Value\\Item\\Font\\Font 1"), CString("Gothic"));
    src.SetData(CString("Initial Value\\Item\\Field Name\\Static"), CString("S"));
    // "ItemX" starts with the same letters as "Item" but is a different section, so the prefix has
    // to end at a backslash to match.
    src.SetData(CString("Initial Value\\ItemX\\A"), 1);
    src.SetData(CString("Initial Value\\Grid\\Unit"), 3);
    // The mark and the overlay type are set in the source to show that a section copy takes over
    // values only; both are checked in dst after the first copy.
    src.NoSaveKeyAdd(CString("Initial Value\\Item\\Font\\Size"));
    src.SetOvdType(2);
    dst.SetData(CString("Initial Value\\Item\\Font\\Size"), 105);
    dst.SetData(CString("Initial Value\\Grid\\Unit"), 0);

    // Keys under the section are overwritten or added, so Size goes from 105 to 120. Keys outside
    // it keep their values: Unit stays 0 although the source holds 3.
    dst.CopySection(&src, CString("Initial Value\\Item"));
    int v = 0;
    CString s;
    dst.GetData(CString("Initial Value\\Item\\Font\\Size"), v);
    EXPECT_EQ(v, 120);
    EXPECT_EQ(dst.GetData(CString("Initial Value\\Item\\Font\\Font 1"), s), 1);
    EXPECT_EQ(dst.GetData(CString("Initial Value\\Item\\Field Name\\Static"), s), 1);
    EXPECT_EQ(dst.GetData(CString("Initial Value\\ItemX\\A"), v), 0);
    dst.GetData(CString("Initial Value\\Grid\\Unit"), v);
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(dst.IsNoSaveKey(CString("Initial Value\\Item\\Font\\Size")));
    EXPECT_EQ(dst.GetOvdType(), 0);

    // The whole store: the copy equals the source, and owns its values.
    dst.CopySection(&src, CString());
    EXPECT_TRUE(dst.SameContents(src));
    src.SetData(CString("Initial Value\\Grid\\Unit"), 9);
    dst.GetData(CString("Initial Value\\Grid\\Unit"), v);
    EXPECT_EQ(v, 3);
    // Source and target are the same object here, so clearing the target before copying would lose
    // everything. The three integers are Size, A and Unit.
    dst.CopyAll(&dst);  // a copy onto itself keeps everything
    EXPECT_EQ(dst.GetIntCount(), 3);

    dst.RemoveAll();
    EXPECT_EQ(dst.GetTextCount() + dst.GetIntCount(), 0);
    EXPECT_EQ(dst.GetOvdType(), 2);  // the overlay type survives RemoveAll
}

}  // namespace
