// Shift-JIS helpers: character walking and searching on text whose trail
// bytes look like ASCII, conversions of the characters that differ between
// code tables, and rejection of damaged input.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "plat/sjis.h"

namespace sj = plat::sjis;
using namespace std::string_literals;

namespace {
// "表" is 0x95 0x5C: its trail byte is a backslash.
const std::string kHyou = "\x95\x5C";
// "あい" (0x82A0 0x82A2): the bytes A0 82 in the middle are no character.
const std::string kAi = "\x82\xA0\x82\xA2";
}  // namespace

TEST(SjisBytes, LeadTrailAndKanaRanges) {
    struct Case {
        unsigned char b;
        bool lead, trail, kana;
    };
    // The rows sit on the edges of the ranges: lead bytes are 81-9F and E0-FC, trail bytes 40-7E
    // and 80-FC, kana A1-DF. The ranges overlap, so one byte alone cannot tell its role: 0x81 may
    // be lead or trail. 0xA0 is a trail byte but neither lead nor kana.
    const Case cases[] = {
        {0x40, false, true, false},  {0x5C, false, true, false},  {0x7E, false, true, false},
        {0x7F, false, false, false}, {0x80, false, true, false},  {0x81, true, true, false},
        {0x9F, true, true, false},   {0xA0, false, true, false},  {0xA1, false, true, true},
        {0xDF, false, true, true},   {0xE0, true, true, false},   {0xFC, true, true, false},
        {0xFD, false, false, false}, {0x20, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.b));
        EXPECT_EQ(sj::IsLeadByte(c.b), c.lead);
        EXPECT_EQ(sj::IsTrailByte(c.b), c.trail);
        EXPECT_EQ(sj::IsKanaByte(c.b), c.kana);
        // The system and run-time functions report true as some non-zero value, so they are
        // reduced to bool before comparing.
        EXPECT_EQ(IsDBCSLeadByte(c.b) != FALSE, c.lead);
        EXPECT_EQ(_ismbblead(c.b) != 0, c.lead);
        EXPECT_EQ(_ismbbtrail(c.b) != 0, c.trail);
    }
}

TEST(SjisWalk, CharactersBoundariesAndCuts) {
    // a | 表 | ｱ | あ  at byte offsets 0, 1, 3, 4
    const std::string s = "a" + kHyou + "\xB1" + "\x82\xA0";
    EXPECT_EQ(sj::CharCount(s), 4u);
    EXPECT_EQ(sj::NextChar(s, 1), 3u);
    EXPECT_EQ(sj::PrevChar(s, 3), 1u);
    // Offset 2 is inside 表, and stepping back from there lands on its start, the same as from
    // offset 3.
    EXPECT_EQ(sj::PrevChar(s, 2), 1u);
    EXPECT_EQ(sj::PrevChar(s, 6), 4u);
    EXPECT_FALSE(sj::IsCharBoundary(s, 2));
    EXPECT_TRUE(sj::IsTrailAt(s, 2));
    EXPECT_FALSE(sj::IsTrailAt(s, 3));
    EXPECT_EQ(sj::BytesOfChars(s, 2), 3u);
    // Asking for more characters than there are gives the whole length, 6 bytes.
    EXPECT_EQ(sj::BytesOfChars(s, 99), 6u);

    // Each pair is a byte limit and the length kept. A limit of 2 would end between the halves of
    // 表, so it falls back to 1; a limit of 5 would split あ and falls back to 4.
    const size_t cuts[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 4}, {5, 4}, {6, 6}, {100, 6}};
    for (const auto& c : cuts) EXPECT_EQ(sj::CutLength(s, c[0]), c[1]) << "max " << c[0];

    // Characters change places but the two bytes of each keep their order; a bytewise reverse
    // would produce A0 82 and 5C 95.
    EXPECT_EQ(sj::Reverse(s),
              "\x82\xA0"
              "\xB1" +
                  kHyou + "a");
}

TEST(SjisWalk, BrokenLeadByteNeverSwallowsTheNextByte) {
    EXPECT_EQ(sj::CharCount("a\x82"), 2u);   // lead at the end
    // A line feed is no valid trail byte, so the lead byte counts as a character of its own and
    // the line feed stays findable.
    EXPECT_EQ(sj::CharCount("\x82\n"), 2u);  // lead before a line feed
    EXPECT_EQ(sj::FindChar("\x82\n", '\n'), 1u);
    // A lone lead byte is a one-byte character, so cutting behind it splits nothing and all 3
    // bytes stay.
    EXPECT_EQ(sj::CutLength("ab\x82", 3), 3u);
    const unsigned char tail[] = {'a', 0x82, 0};
    EXPECT_EQ(_mbsinc(tail + 1), tail + 2);  // stops on the terminator
}

TEST(SjisSearch, TrailBytesNeverMatch) {
    const std::string path = "C:\\" + kHyou + "\\x";  // C : \ 95 5C \ x
    EXPECT_EQ(sj::FindChar(kHyou, '\\'), sj::npos);
    EXPECT_EQ(sj::FindChar(path, '\\'), 2u);
    // From offset 3 the search meets 5C at offset 4 first, but that is the second half of 表; the
    // real separator is at 5.
    EXPECT_EQ(sj::FindChar(path, '\\', 3), 5u);
    EXPECT_EQ(sj::FindLastChar(path, '\\'), 5u);
    EXPECT_EQ(sj::FindLastChar("C:\\" + kHyou, '\\'), 2u);
    EXPECT_EQ(sj::FindString(path, "\\\\"), sj::npos);  // 5C 5C straddles 表 and the separator

    // The bytes A0 82 do occur at offset 1, but as the end of one character and the start of the
    // next.
    EXPECT_EQ(sj::FindString(kAi, "\xA0\x82"), sj::npos);
    EXPECT_EQ(sj::FindString(kAi, "\x82\xA2"), 2u);
    EXPECT_EQ(sj::FindString(kAi, "\x82"), sj::npos);  // a lone lead byte would split あ
    // The start offset is where matching begins, so the match at 0 is passed over and the result
    // still counts from the beginning of the text.
    EXPECT_EQ(sj::FindString("abab", "ab", 1), 2u);

    EXPECT_EQ(sj::FindOneOf(kHyou + "/", "\\/"), 2u);
    // The set is read by characters, not bytes. あ at offset 2 shares the lead byte 82 with the
    // member い but does not match; い at 4 does.
    EXPECT_EQ(sj::FindOneOf("ab" + kAi, "\x82\xA2"), 4u);  // a double-byte member of the set
    EXPECT_EQ(sj::FindOneOf(kAi, "\xA2"), sj::npos);
    EXPECT_EQ(sj::SpanIncluding(kAi + "x", kAi), 4u);
    // The span runs over 表, whose trail byte equals the excluded backslash, and stops at the real
    // one at offset 2.
    EXPECT_EQ(sj::SpanExcluding(kHyou + "\\x", "\\"), 2u);

    struct Case {
        std::string text;
        bool endsWithSeparator;
    };
    // The second row is the trap: the last byte is 5C, yet the text does not end with a separator.
    const Case ends[] = {{"C:\\dir\\", true}, {"C:\\" + kHyou, false}, {"", false}, {kHyou + "\\", true}};
    for (const Case& c : ends) EXPECT_EQ(sj::EndsWithChar(c.text, '\\'), c.endsWithSeparator) << c.text;
}

TEST(SjisCase, FoldsSingleByteLettersOnly) {
    std::string s = "a\x83\x61z";  // ャ (0x83 0x61) has the trail byte 'a'
    sj::MakeUpper(s);
    EXPECT_EQ(s, "A\x83\x61Z");
    s = "\x83\x41X";  // ア (0x83 0x41) has the trail byte 'A'
    sj::MakeLower(s);
    EXPECT_EQ(s, "\x83\x41x");

    EXPECT_EQ(sj::CompareNoCase("Abc", "aBC"), 0);
    // The trail bytes 41 and 61 differ just as 'A' and 'a' do, so folding byte by byte would call
    // these two characters equal.
    EXPECT_NE(sj::CompareNoCase("\x83\x41", "\x83\x61"), 0);  // ア is not ャ
    EXPECT_LT(sj::CompareNoCase("abc", "abd"), 0);
    EXPECT_GT(sj::CompareNoCase("ab", "a"), 0);
}

TEST(SjisConvert, VendorCharactersRoundTrip) {
    struct Case {
        std::string sjis;
        std::u16string utf16;
    };
    // These characters have competing mappings. 0x8160 must become U+FF5E rather than the wave
    // dash U+301C, and 0x5C and 0x7E must stay backslash and tilde rather than yen sign and
    // overline. 0xF040 is the start of the user-defined area, mapped to the private-use code
    // U+E000.
    const Case cases[] = {
        {"\x81\x7C", u"\uFF0D"}, {"\x81\x60", u"\uFF5E"},       {"\x81\x5F", u"\uFF3C"},
        {"\x81\x61", u"\u2225"}, {"\x81\x5C", u"\u2015"},       {"\x81\x91", u"\uFFE0"},
        {"\x81\x92", u"\uFFE1"}, {"\x81\xCA", u"\uFFE2"},       {"\x87\x40", u"\u2460"},
        {"\xFA\x40", u"\u2170"}, {"\xF0\x40", u"\uE000"},       {kHyou, u"\u8868"},
        {"\\~", u"\\~"},         {"\xB1\xDF", u"\uFF71\uFF9F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sjis);
        std::u16string wide;
        ASSERT_TRUE(sj::ToUtf16(c.sjis, wide));
        EXPECT_EQ(wide, c.utf16);
        std::string back;
        ASSERT_TRUE(sj::FromUtf16(wide, back));
        EXPECT_EQ(back, c.sjis);
        std::string utf8;
        ASSERT_TRUE(sj::ToUtf8(c.sjis, utf8));
        ASSERT_TRUE(sj::FromUtf8(utf8, back));
        EXPECT_EQ(back, c.sjis);
    }
}

TEST(SjisConvert, InputMethodCodePointsMapToTheSameBytes) {
    // Input methods give the wave dash and the minus sign; both mean the
    // characters 0x8160 and 0x817C of the system's code.
    std::string out;
    // This direction is many to one: the table above reaches the same bytes from U+FF5E and
    // U+FF0D. Text with these two code points therefore does not come back unchanged.
    ASSERT_TRUE(sj::FromUtf16(u"\u301C\u2212", out));
    EXPECT_EQ(out, "\x81\x60\x81\x7C");
}

TEST(SjisConvert, LongTextGrowsTheOutput) {
    std::string text;
    for (int i = 0; i < 50000; ++i) text += kHyou + "a";
    std::string utf8, back;
    ASSERT_TRUE(sj::ToUtf8(text, utf8));
    // Each round adds 表 (3 bytes in UTF-8) and "a" (1 byte), so 150000 bytes of input grow to
    // 200000. In UTF-16 both take one unit, which gives the 100000 below.
    EXPECT_EQ(utf8.size(), 50000u * 4);
    ASSERT_TRUE(sj::FromUtf8(utf8, back));
    EXPECT_EQ(back, text);
    std::u16string wide;
    ASSERT_TRUE(sj::ToUtf16(text, wide));
    EXPECT_EQ(wide.size(), 100000u);
}

TEST(SjisConvert, EucBothWays) {
    struct Case {
        std::string euc;
        std::string sjis;
    };
    // Lengths differ between the codes: half-width kana is one byte in Shift-JIS but gets the
    // prefix 8E in EUC, and 0xFA40 needs the three-byte form with the prefix 8F.
    const Case cases[] = {
        {"\xA1\xC1", "\x81\x60"}, {"\xA1\xDD", "\x81\x7C"},     {"\x8E\xB1", "\xB1"},
        {"\xAD\xA1", "\x87\x40"}, {"\x8F\xF3\xF3", "\xFA\x40"}, {"\xC9\xBD", kHyou},
        {"ab\\", "ab\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sjis);
        std::string out;
        ASSERT_TRUE(sj::FromEuc(c.euc, out));
        EXPECT_EQ(out, c.sjis);
        ASSERT_TRUE(sj::ToEuc(c.sjis, out));
        EXPECT_EQ(out, c.euc);
    }
}

TEST(SjisConvert, Ucs2BothByteOrders) {
    const std::string sjis = "A" + kHyou + "\xB1";
    // The s suffix keeps the NUL bytes. Without it the string would end after "A", and the
    // big-endian one below would be empty.
    const std::string le = "A\0\x68\x88\x71\xFF"s;
    const std::string be = "\0A\x88\x68\xFF\x71"s;
    std::string out;
    ASSERT_TRUE(sj::ToUcs2(sjis, false, out));
    EXPECT_EQ(out, le);
    ASSERT_TRUE(sj::ToUcs2(sjis, true, out));
    EXPECT_EQ(out, be);
    ASSERT_TRUE(sj::FromUcs2(le, false, out));
    EXPECT_EQ(out, sjis);
    ASSERT_TRUE(sj::FromUcs2(be, true, out));
    EXPECT_EQ(out, sjis);
}

TEST(SjisConvert, DamagedInputIsReportedWhereItStarts) {
    using E = sj::Encoding;
    using S = sj::ConvStatus;
    // The offset is a byte position in the input and names the start of the bad character, not the
    // byte where decoding gave up.
    struct Case {
        E from, to;
        std::string in;
        S status;
        size_t offset;
    };
    // Input that merely stops too early is told apart from input that is wrong: E8 A1 lacks its
    // third byte and is incomplete at 1, while FF can never begin a UTF-8 character. In "A\0B" the
    // third byte is half a unit, so the offset is 2. The "b" after \x80 stands in its own literal
    // because a hex escape would swallow it.
    const Case cases[] = {
        {E::Cp932, E::Utf8, "ab\x82", S::IncompleteInput, 2},
        {E::Cp932, E::Utf8,
         "a\x80"
         "b",
         S::InvalidInput, 1},
        {E::Cp932, E::Utf8, "\x85\x40", S::InvalidInput, 0},  // unassigned code
        {E::Cp932, E::Ucs2Le, "x\xFD", S::InvalidInput, 1},
        {E::Utf8, E::Cp932, "ok\xFF", S::InvalidInput, 2},
        {E::Utf8, E::Cp932, "a\xF0\x9F\x98\x80", S::InvalidInput, 1},  // no Shift-JIS equivalent
        {E::Utf8, E::Cp932, "a\xE8\xA1", S::IncompleteInput, 1},
        {E::Ucs2Le, E::Cp932, "A\0B"s, S::IncompleteInput, 2},
        {E::Ucs2Le, E::Cp932, "A\0\x00\xD8"s, S::InvalidInput, 2},  // a surrogate is no UCS-2
        {E::EucJpMs, E::Cp932, "a\xA1", S::IncompleteInput, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // The old content must be gone after a failure, so a caller can take neither stale nor
        // half-converted text for a result.
        std::string out = "stale";
        sj::ConvResult r = sj::Convert(c.from, c.to, c.in, out);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.errorOffset, c.offset);
        EXPECT_TRUE(out.empty());
    }
    std::string out;
    sj::ConvResult r = sj::FromUtf16(u"ab\U0001F600", out);
    EXPECT_EQ(r.status, sj::ConvStatus::InvalidInput);
    EXPECT_EQ(r.errorOffset, 2u);  // in code units
}

TEST(SjisConvert, LossyConversionMarksEachBadCharacterOnce) {
    // The single bad byte becomes one U+FFFD, which is EF BF BD in UTF-8, and conversion goes on
    // with "b".
    EXPECT_EQ(sj::ToUtf8Lossy("a\x80"
                              "b"),
              "a\xEF\xBF\xBD"
              "b");
    size_t replaced = 0;
    // The four-byte emoji yields one '?', not four, and the stray FF another, so the count is 2.
    EXPECT_EQ(sj::ConvertLossy(sj::Encoding::Utf8, sj::Encoding::Cp932,
                               "a\xF0\x9F\x98\x80"
                               "b\xFF",
                               &replaced),
              "a?b?");
    EXPECT_EQ(replaced, 2u);
    // The surrogate pair is two code units but one character, hence one '?'.
    EXPECT_EQ(sj::FromUtf16Lossy(u"x\U0001F600y"), "x?y");
}

TEST(SjisConvert, ThreadsKeepTheirOwnConverters) {
    std::vector<std::thread> threads;
    // Each thread writes only its own element, and the vector has its full size before any thread
    // starts, so no lock is needed. The counts are read after join.
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop changes it while the threads run.
        threads.emplace_back([t, &failures] {
            // The number of leading x's differs per thread, so text leaking from one thread's
            // conversion into another's would fail the comparison.
            const std::string text = std::string(static_cast<size_t>(t + 1), 'x') + kHyou + "\x81\x60";
            for (int i = 0; i < 2000; ++i) {
                std::string utf8, euc, back;
                if (!sj::ToUtf8(text, utf8) || !sj::FromUtf8(utf8, back) || back != text) ++failures[t];
                if (!sj::ToEuc(text, euc) || !sj::FromEuc(euc, back) || back != text) ++failures[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int f : failures) EXPECT_EQ(f, 0);
}

TEST(SjisApi, RunTimeFunctionsOnAPathWithHyou) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>("C:\\\x95\x5C\\");  // C : \ 表 \  .
    // These two functions answer -1 for yes and 0 for no. The bytes of 表 are at offsets 3 and 4;
    // offset 5 is a real backslash.
    EXPECT_EQ(_ismbslead(p, p + 3), -1);
    EXPECT_EQ(_ismbstrail(p, p + 4), -1);
    EXPECT_EQ(_ismbstrail(p, p + 5), 0);
    EXPECT_EQ(_mbschr(p, '\\'), p + 2);
    // A double-byte character is passed as one number with the lead byte in the high half.
    EXPECT_EQ(_mbschr(p, 0x955C), p + 3);
    EXPECT_EQ(_mbsrchr(p, '\\'), p + 5);
    const unsigned char* q = reinterpret_cast<const unsigned char*>("C:\\\x95\x5C");
    EXPECT_EQ(_mbsrchr(q, '\\'), q + 2);
    EXPECT_EQ(_mbsstr(q, reinterpret_cast<const unsigned char*>("\\")), q + 2);
    EXPECT_EQ(_mbslen(p), 5u);
    EXPECT_EQ(_mbsinc(p + 3), p + 5);
    EXPECT_EQ(_mbsdec(p, p + 5), p + 3);
    // _mbsnbcnt turns characters into bytes: the first 4 characters take 5. _mbsnccnt goes the
    // other way: the first 4 bytes hold 3 whole characters, and the half of 表 is not counted.
    EXPECT_EQ(_mbsnbcnt(p, 4), 5u);
    EXPECT_EQ(_mbsnccnt(p, 4), 3u);
    const char* c = reinterpret_cast<const char*>(p);
    EXPECT_EQ(CharNext(c + 3), c + 5);
    EXPECT_EQ(CharPrev(c, c + 5), c + 3);
    // At the start of the text there is nothing to step back to, so the pointer stays.
    EXPECT_EQ(CharPrev(c, c), c);
}

TEST(SjisApi, KernelStringFunctions) {
    char buf[1100];
    const std::string ab = "ab" + kHyou;
    // The size includes the NUL: 4 leaves 3 bytes, which is "ab" and half of 表, so the half is
    // dropped. With 5 everything fits.
    EXPECT_STREQ(lstrcpyn(buf, ab.c_str(), 4), "ab");  // 3 bytes would split 表
    EXPECT_STREQ(lstrcpyn(buf, ab.c_str(), 5), ab.c_str());
    EXPECT_STREQ(lstrcat(lstrcpy(buf, "x"), "yz"), "xyz");
    EXPECT_EQ(lstrlen(nullptr), 0);
    EXPECT_EQ(lstrcmpi("ABC", "abc"), 0);
    EXPECT_EQ(lstrcmp("a", "b"), -1);
    EXPECT_EQ(lstrcmp("\x82\xA0", "a"), 1);  // byte order, unsigned
    EXPECT_EQ(wsprintf(buf, "%d-%s", 7, "x"), 3);
    EXPECT_STREQ(buf, "7-x");

    std::string many = "a";
    for (int i = 0; i < 1000; ++i) many += kHyou;
    // The leading "a" puts every later character at an odd offset. 1 + 511 * 2 is 1023, and one
    // more character would make 1025.
    EXPECT_EQ(wsprintf(buf, "%s", many.c_str()), 1023);  // 1024 bytes would split a character
    EXPECT_EQ(lstrlen(buf), 1023);
}

TEST(SjisApi, MultiByteToWideChar) {
    const std::string text = "a" + kHyou;
    WCHAR wide[8] = {};
    // Length -1 means up to and including the NUL, and an output size of 0 only asks for the space
    // needed: "a", 表 and the NUL make 3.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0), 3);  // with the NUL
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide, 3), 3);
    EXPECT_EQ(std::u16string(wide), u"a\u8868");
    // Clearing the error first makes sure that the code read below comes from the call with the
    // short buffer.
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(932, 0, text.c_str(), -1, wide, 2), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

    // The flag decides what a bad byte does: with it the call fails, without it the byte becomes
    // U+FFFD and the call returns 2.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, "a\x80", 2, wide, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "a\x80", 2, wide, 8), 2);
    EXPECT_EQ(wide[1], u'\uFFFD');

    // With an explicit length no NUL is converted or counted, so three UTF-8 bytes give 1.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xE8\xA1\xA8", 3, wide, 8), 1);
    EXPECT_EQ(wide[0], u'\u8868');
    // Code page 1252 is refused as an invalid parameter, even for plain ASCII.
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "a", 1, wide, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(SjisApi, WideCharToMultiByte) {
    char out[16] = {};
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u8868", -1, out, sizeof out, nullptr, nullptr), 3);
    EXPECT_STREQ(out, kHyou.c_str());

    BOOL used = FALSE;
    const WCHAR* emoji = u"a\U0001F600b";
    // The 4 units are "a", the two halves of the emoji and "b"; the pair is replaced once, giving
    // 3 bytes. The flag reports that a replacement took place.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, emoji, 4, out, sizeof out, nullptr, &used), 3);
    EXPECT_EQ(std::string(out, 3), "a?b");
    EXPECT_TRUE(used);
    // A default character given by the caller takes the place of '?'.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, emoji, 4, out, sizeof out, "*", &used), 3);
    EXPECT_EQ(std::string(out, 3), "a*b");

    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u8868", 1, nullptr, 0, nullptr, nullptr), 3);
    // 表 needs 2 bytes and only 1 is offered, so the call fails instead of writing half a
    // character.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u8868", 1, out, 1, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}
