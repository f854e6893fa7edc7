// CString: byte positions with the class library's clamping, and character
// rules on Shift-JIS text whose trail bytes look like ASCII ("表" = 0x95 0x5C,
// "ャ" = 0x83 0x61, "ア" = 0x83 0x41).
#include <gtest/gtest.h>

#include <cstring>
#include <unordered_set>

#include "plat/cstring.h"
#include "plat/resource.h"
#include "plat/sjis.h"

namespace {
// A search that walks single bytes would take the second byte of this character for a path
// separator.
const char* const kHyou = "\x95\x5C";
// C : \ 表 \ n a m e
CString SamplePath() { return CString("C:\\") + kHyou + "\\name"; }
}  // namespace

TEST(CStringBasics, ConstructionKeepsEveryByte) {
    // The explicit length carries the text past its NUL; without it, construction from a literal
    // would have to stop at "ab".
    CString withNul("ab\0cd", 5);
    EXPECT_EQ(withNul.GetLength(), 5);
    EXPECT_EQ(withNul.GetAt(3), 'c');
    const char* p = withNul;
    // The terminator sits at index GetLength(), behind the five counted bytes, so the text stays
    // usable as a C string.
    EXPECT_EQ(p[5], '\0');
    EXPECT_EQ(CString('x', 3), "xxx");
    EXPECT_TRUE(CString('x', 0).IsEmpty());
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    // A negative length counts as zero and is not converted to a huge unsigned size.
    EXPECT_TRUE(CString("abc", -1).IsEmpty());

    CString s("ab");
    EXPECT_EQ(s.GetAt(5), '\0');  // out of range: no read beyond the string
    // Writes outside 0 to GetLength() - 1 are ignored: they neither change a byte nor make the
    // string grow.
    s.SetAt(-1, 'x');
    s.SetAt(9, 'x');
    EXPECT_EQ(s, "ab");

    // Two strings that differ only after a NUL are different keys.
    std::unordered_set<CString> keys{CString("a\0b", 3), CString("a\0c", 3)};
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_NE(CString("a\0b", 3), CString("a\0c", 3));
}

TEST(CStringBasics, MidLeftRightClamp) {
    const CString s("abcdef");
    struct Case {
        CString got;
        const char* want;
    };
    // A negative start moves to 0 without shortening the count, so Mid(-1, 2) gives "ab" and not
    // "a". In Mid(1, 0x7fffffff) start plus count does not fit in an int, so the count has to be
    // limited against the five bytes that remain.
    const Case cases[] = {
        {s.Mid(-1, 2), "ab"},    {s.Mid(4, 10), "ef"},   {s.Mid(7, 1), ""}, {s.Mid(2, -1), ""},
        {s.Mid(2), "cdef"},      {s.Mid(-3), "abcdef"},  {s.Mid(6), ""},    {s.Mid(1, 0x7fffffff), "bcdef"},
        {s.Left(-1), ""},        {s.Left(10), "abcdef"}, {s.Left(2), "ab"}, {s.Right(2), "ef"},
        {s.Right(10), "abcdef"}, {s.Right(-2), ""},
    };
    // The index is what ties a failure to its row, since the calls were already evaluated when the
    // table was built.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(CStringShiftJis, SearchesSkipTrailBytes) {
    const CString path = SamplePath();
    EXPECT_EQ(CString(kHyou).Find('\\'), -1);
    // Offsets count bytes: C is 0, the first separator 2, 表 takes 3 and 4, the second separator is
    // 5 and the name starts at 6.
    EXPECT_EQ(path.Find('\\'), 2);
    // The result counts from the beginning of the string, not from the start position passed in.
    EXPECT_EQ(path.Find('\\', 3), 5);
    EXPECT_EQ(path.Find('\\', 4), 5);  // a start inside 表 does not find its trail byte
    EXPECT_EQ(path.Find('\\', 99), -1);
    EXPECT_EQ(path.ReverseFind('\\'), 5);
    // The last byte of this string equals a backslash but belongs to 表, so the search from the end
    // must still know where characters begin.
    EXPECT_EQ((CString("C:\\") + kHyou).ReverseFind('\\'), 2);
    EXPECT_EQ(path.FindOneOf("/\\"), 2);
    EXPECT_EQ(path.Find("\\\\"), -1);  // 5C 5C straddles 表 and the separator
    EXPECT_EQ(path.Find("\\n"), 5);
    EXPECT_EQ(path.Find("name", 6), 6);
    // An empty search text matches at the start position itself.
    EXPECT_EQ(path.Find("", 3), 3);
    EXPECT_EQ(path.Find("a", 100), -1);
    EXPECT_EQ(path.SpanExcluding("\\"), "C:");
    EXPECT_EQ(CString("123abc").SpanIncluding("0123456789"), "123");
}

TEST(CStringShiftJis, ReplaceAndRemoveLeaveDoubleByteCharactersWhole) {
    CString s = SamplePath();
    // Three bytes of the path have the value 0x5C, at 2, 4 and 5, but only two of them are
    // characters of their own.
    EXPECT_EQ(s.Replace('\\', '/'), 2);
    EXPECT_EQ(s, CString("C:/") + kHyou + "/name");

    s = SamplePath();
    EXPECT_EQ(s.Replace("\\", "/"), 2);
    EXPECT_EQ(s, CString("C:/") + kHyou + "/name");

    s = SamplePath();
    EXPECT_EQ(s.Remove('\\'), 2);
    EXPECT_EQ(s, CString("C:") + kHyou + "name");

    s = "aXa";
    EXPECT_EQ(s.Replace("a", "aa"), 2);  // the inserted text is not searched again
    EXPECT_EQ(s, "aaXaa");
    // An empty search text replaces nothing; it would otherwise match everywhere without moving
    // forward.
    EXPECT_EQ(s.Replace("", "x"), 0);
    // Replacing a character by itself counts as no change, although the string holds four of them.
    EXPECT_EQ(s.Replace('a', 'a'), 0);
    s = "abcabc";
    // The search text is taken from the string being rewritten and must keep its value throughout:
    // "abc" is found at 0 and at 3.
    EXPECT_EQ(s.Replace(s.Mid(3), "Z"), 2);
    EXPECT_EQ(s, "ZZ");
}

TEST(CStringShiftJis, InsertAndDeleteClamp) {
    CString s("abc");
    // An index past the end appends, a negative one inserts at the front, and the result is the
    // new length.
    EXPECT_EQ(s.Insert(10, 'd'), 4);
    EXPECT_EQ(s.Insert(-5, "x"), 5);
    EXPECT_EQ(s, "xabcd");
    // The count is cut to what is left: from index 3 of "xabcd" only "cd" goes, leaving three
    // bytes.
    EXPECT_EQ(s.Delete(3, 100), 3);
    EXPECT_EQ(s, "xab");
    // A start past the end deletes nothing and still returns the length. A negative start, as in
    // the next call, becomes 0 and keeps its full count, so the x goes.
    EXPECT_EQ(s.Delete(10), 3);
    EXPECT_EQ(s.Delete(-1, 1), 2);
    EXPECT_EQ(s, "ab");
}

TEST(CStringShiftJis, TrimTouchesSingleByteCharactersOnly) {
    // The literal is split because a hex escape takes every hex digit that follows, and the letter
    // a is one.
    CString s(
        "  \t\x81\x40"
        "a \r\n");  // 0x8140 is the double-byte blank
    s.Trim();
    EXPECT_EQ(s,
              "\x81\x40"
              "a");

    s = CString("C:\\") + kHyou;
    // Trimming by byte would cut 表 in half here and leave a lone lead byte at the end.
    s.TrimRight('\\');
    EXPECT_EQ(s, CString("C:\\") + kHyou);
    s.TrimRight("/\\");
    EXPECT_EQ(s, CString("C:\\") + kHyou);

    s = "dir\\\\";
    // The whole run of matching characters goes, not just the last one.
    s.TrimRight('\\');
    EXPECT_EQ(s, "dir");
    s = "00 12";
    // The argument is a set, not a prefix: both zeros and the blank are removed, in whatever order
    // they come.
    s.TrimLeft("0 ");
    EXPECT_EQ(s, "12");
    s = "xxy";
    s.TrimLeft('x');
    EXPECT_EQ(s, "y");
    s = CString("\x81\x40") + "a" + "\x81\x40";
    s.TrimRight("\x81\x40");  // a double-byte member of the set
    EXPECT_EQ(s, CString("\x81\x40") + "a");
}

TEST(CStringShiftJis, CaseAndReverseWorkOnCharacters) {
    CString s("ab\x83\x61\x82\xA0z");
    s.MakeUpper();
    // Upper-casing byte by byte would turn 83 61 into 83 41, which is a different kana.
    EXPECT_EQ(s, "AB\x83\x61\x82\xA0Z");
    s = "\x83\x41X";
    s.MakeLower();
    EXPECT_EQ(s, "\x83\x41x");
    // The last byte is a half-width kana, one byte long. The reversed text is B1, 95 5C, 61: the
    // characters change places while the pair keeps its lead byte first.
    s = CString("a") + kHyou + "\xB1";
    s.MakeReverse();
    EXPECT_EQ(s, CString("\xB1") + kHyou + "a");
}

TEST(CStringShiftJis, ComparisonsInByteOrder) {
    EXPECT_LT(CString("a").Compare("b"), 0);
    EXPECT_GT(CString("\x82\xA0").Compare("a"), 0);  // bytes compare unsigned
    // A null pointer orders before the text.
    EXPECT_EQ(CString("abc").Compare(nullptr), 1);
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
    EXPECT_NE(CString("\x83\x41").CompareNoCase("\x83\x61"), 0);  // ア is not ャ
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("\x82\xA0") > CString("z"));
    EXPECT_TRUE("abc" == CString("abc"));
    EXPECT_TRUE(CString("abc") != "abd");
}

TEST(CStringFormat, PrintfSemantics) {
    CString s;
    s.Format("%d|%5.2f|%-3s|%x|%%|%05ld", 42, 3.14159, "ab", 255, 7L);
    EXPECT_EQ(s, "42| 3.14|ab |ff|%|00007");

    const std::string big(2000, 'x');
    s.Format("<%s>", big.c_str());
    // 2000 characters and the two brackets: the result is not cut to some smaller fixed size.
    EXPECT_EQ(s.GetLength(), 2002);

    s = "abc";
    s.Format("%s-%s", s, s.c_str());  // arguments point into s; a CString passes as its text
    EXPECT_EQ(s, "abc-abc");

    const CString name = SJ("表");
    s.Format("[%s]%c", name, 'x');
    EXPECT_EQ(s, CString("[") + kHyou + "]x");
}

TEST(CStringFormat, StringTableEntries) {
    plat::res::AddStringEntry("test_cstring", 61001, "%d files in %s");
    CString s("old");
    // The number selects a string-table entry, whose text then serves as the format.
    s.Format(61001u, 3, CString("C:\\x"));
    EXPECT_EQ(s, "3 files in C:\\x");
    // An unknown number empties the string here, whereas LoadString below reports failure and
    // leaves the old text alone.
    s.Format(61999u, 3);
    EXPECT_TRUE(s.IsEmpty());

    s = "unchanged";
    EXPECT_FALSE(s.LoadString(61999));
    EXPECT_EQ(s, "unchanged");
    EXPECT_TRUE(s.LoadString(61001));
    EXPECT_EQ(s, "%d files in %s");
}

TEST(CStringBuffer, GetAndReleaseBuffer) {
    CString s("keep");
    char* p = s.GetBuffer(20);
    EXPECT_EQ(std::string(p, 4), "keep");
    std::strcpy(p, "hello world");
    // Without a length the string is measured again up to the NUL that strcpy wrote; before this
    // call its length need not match the buffer.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "hello world");

    p = s.GetBuffer(0);  // the current contents, changed in place
    p[0] = 'H';
    s.ReleaseBuffer();
    EXPECT_EQ(s, "Hello world");
    s.GetBuffer(0);
    s.ReleaseBuffer(5);
    EXPECT_EQ(s, "Hello");

    CString t;
    p = t.GetBuffer(4);
    // The fifth byte lands where the terminator belongs; ReleaseBuffer(4) puts the NUL back over
    // the Z.
    std::memcpy(p, "abcdZ", 5);  // nMinBufLength + 1 bytes may be written
    t.ReleaseBuffer(4);
    EXPECT_EQ(t.GetLength(), 4);
    EXPECT_STREQ(t, "abcd");

    p = t.GetBuffer(10);
    std::memcpy(p, "ab\0cd", 5);
    t.ReleaseBuffer();  // up to the first NUL
    EXPECT_EQ(t, "ab");

    CString u;
    p = u.GetBufferSetLength(3);
    EXPECT_EQ(u.GetLength(), 3);
    std::memcpy(p, "xyz", 3);
    EXPECT_EQ(u, "xyz");  // the length holds without ReleaseBuffer
    u.ReleaseBuffer();
    EXPECT_EQ(u, "xyz");
}

TEST(CStringConvert, EdgesAndLiterals) {
    EXPECT_EQ(SJ("表"), kHyou);
    // These two characters have rival Unicode mappings between Shift-JIS tables, so their bytes
    // are pinned here.
    EXPECT_EQ(SJ("～－"), "\x81\x60\x81\x7C");
    // The sample mixes double-byte, half-width and ASCII characters, and each conversion must
    // return it unchanged.
    const CString mixed = SJ("帳票ｱ～a\\");
    EXPECT_EQ(mixed.ToUtf8(), "帳票ｱ～a\\");
    EXPECT_EQ(CString::FromUtf8(mixed.ToUtf8()), mixed);
    EXPECT_EQ(mixed.ToUtf16(), u"帳票ｱ～a\\");
    EXPECT_EQ(CString::FromUtf16(u"帳票ｱ～a\\"), mixed);

    // At the edges bad characters are marked, not dropped.
    EXPECT_EQ(CString("a\x80"
                      "b")
                  .ToUtf8(),
              "a\xEF\xBF\xBD"
              "b");
    // Four UTF-8 bytes form one character outside Shift-JIS and become one question mark, not
    // four.
    EXPECT_EQ(CString::FromUtf8("a\xF0\x9F\x98\x80"
                                "b"),
              "a?b");
}

TEST(CStringConvert, BoundaryHelpersKeepCutsWhole) {
    const CString s = SJ("あいう");
    // Byte 3 lies inside the second character, so the cut moves back to 2; Left and Mid then share
    // the text without splitting a pair.
    const int n = static_cast<int>(plat::sjis::CutLength(s.str(), 3));
    EXPECT_EQ(s.Left(n), SJ("あ"));
    EXPECT_EQ(s.Mid(n), SJ("いう"));
    EXPECT_EQ(static_cast<int>(plat::sjis::CharCount(s.str())), 3);
}
