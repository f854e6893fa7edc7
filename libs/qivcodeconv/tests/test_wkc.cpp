// The WKC text conversion: every character both codes hold comes back, the
// shift bytes, the substitutes, the room of the destination, the modes and
// the context.
#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <string>
#include <vector>

#include "qivcodeconv.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct Ctx {
    std::array<unsigned char, WKC_CONTEXT_SIZE> block{};
    ~Ctx() { miconv_relase(block.data()); }
};

struct Result {
    int answer;
    Bytes out;
};

Result ToWkc(Ctx& c, const Bytes& in, int mode = WKC_MODE_ADJUST, size_t room = 64) {
    Bytes out(room + 4, 0xEE);
    int n = -1;
    const int r = sjistoebwkc(in.data(), static_cast<int>(in.size()), out.data(), static_cast<int>(room), &n, 1, 2,
                              "\x6F", "\xA1\xA9", mode, c.block.data());
    for (size_t i = room; i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE) << "written past the room";
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return {r, out};
}

Result ToSjis(Ctx& c, const Bytes& in, int mode = WKC_MODE_ADJUST, size_t room = 64) {
    Bytes out(room + 4, 0xEE);
    int n = -1;
    const int r = ebwkctosjis(in.data(), static_cast<int>(in.size()), out.data(), static_cast<int>(room), &n, 1, 2,
                              "?", "\x81\x48", mode, c.block.data());
    for (size_t i = room; i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE) << "written past the room";
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return {r, out};
}

// The character a Shift-JIS code stands for, so that the duplicate codes of
// the Windows code page compare equal.
std::string Unicode(const Bytes& sjis, const char* code) {
    iconv_t cd = iconv_open("UTF-32LE", code);
    std::string out(16 * sjis.size() + 16, '\0');
    char* ip = const_cast<char*>(reinterpret_cast<const char*>(sjis.data()));
    size_t il = sjis.size();
    char* op = out.data();
    size_t ol = out.size();
    const size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return "invalid";
    out.resize(out.size() - ol);
    return out;
}

TEST(Wkc, EveryCharacterBothCodesHoldComesBack) {
    for (const int mode : {WKC_MODE_ADJUST, WKC_MODE_STRICT}) {
        const char* code = "CP932";
        Ctx c;
        int doubles = 0, singles = 0;
        // Double-byte Shift-JIS characters.
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (lead > 0x9F && lead < 0xE0) continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (trail == 0x7F) continue;
                const Bytes ch{static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
                const Result w = ToWkc(c, ch, mode);
                if (w.answer != 0) continue;  // no counterpart in the WKC code
                ASSERT_EQ(w.out.size(), 2u);
                const Result s = ToSjis(c, w.out, mode);
                ASSERT_EQ(s.answer, 0) << std::hex << lead << ' ' << trail;
                EXPECT_EQ(Unicode(s.out, code), Unicode(ch, code)) << std::hex << lead << ' ' << trail;
                // And the WKC code itself comes back byte for byte.
                EXPECT_EQ(ToWkc(c, s.out, mode).out, w.out);
                ++doubles;
            }
        }
        // Single-byte Shift-JIS characters, printable ones: after the leading
        // shift out every one is a single byte of the host code page.
        for (int b = 0x20; b <= 0xDF; ++b) {
            if (b >= 0x7F && b < 0xA1) continue;
            const Bytes ch{static_cast<unsigned char>(b)};
            const Result w = ToWkc(c, ch, mode);
            if (w.answer != 0) continue;
            ASSERT_EQ(w.out.size(), 2u);
            EXPECT_EQ(w.out[0], 0x29);
            const Result s = ToSjis(c, w.out, mode);
            EXPECT_EQ(s.answer, 0);
            EXPECT_EQ(s.out, ch) << std::hex << b;
            ++singles;
        }
        // JIS X 0208 and the half-width katakana hold in both modes.
        EXPECT_GE(doubles, 6879) << mode;
        EXPECT_EQ(singles, 95 + 63) << mode;
    }
}

TEST(Wkc, ShiftsSubstitutesAndModes) {
    // 漢 = 8ABF in Shift-JIS, B4C1 in the WKC code; ① = 8740 (Windows code page only).
    struct Case {
        const char* name;
        int mode;
        Bytes sjis;
        Bytes wkc;
        int answer;
    };
    const Case cases[] = {
        {"double only", WKC_MODE_ADJUST, {0x8A, 0xBF}, {0xB4, 0xC1}, 0},
        {"single first", WKC_MODE_ADJUST, {'A', 0x8A, 0xBF, 'b'}, {0x29, 0xC1, 0x28, 0xB4, 0xC1, 0x29, 0x63}, 0},
        {"half-width katakana", WKC_MODE_ADJUST, {0xB1}, {0x29, 0x81}, 0},
        {"extension kept", WKC_MODE_ADJUST, {0x87, 0x40}, {0xAD, 0xA1}, 0},
        {"extension substituted", WKC_MODE_STRICT, {0x87, 0x40}, {0xA1, 0xA9}, WKC_SUBSTITUTED},
        {"lone lead byte", WKC_MODE_ADJUST, {0x8A}, {0x29, 0x6F}, WKC_SUBSTITUTED},
        {"no two-byte code", WKC_MODE_ADJUST, {0xFA, 0x40}, {0xA1, 0xA9}, WKC_SUBSTITUTED},
    };
    for (const Case& k : cases) {
        Ctx c;
        const Result w = ToWkc(c, k.sjis, k.mode);
        EXPECT_EQ(w.answer, k.answer) << k.name;
        EXPECT_EQ(w.out, k.wkc) << k.name;
    }
    // The reading side: a double-byte code outside EUC's rows, a lone byte and
    // a host control byte become the reader's substitutes.
    Ctx c;
    const Result r = ToSjis(c, {0x41, 0x42, 0xB4, 0xC1, 0x29, 0x0E, 0xC1, 0x28, 0xB4});
    EXPECT_EQ(r.answer, WKC_SUBSTITUTED);
    EXPECT_EQ(r.out, (Bytes{0x81, 0x48, 0x8A, 0xBF, '?', 'A', 0x81, 0x48}));
}

TEST(Wkc, TheRoomIsNeverPassed) {
    Ctx c;
    // "AB漢": 29 C1 C2 28 B4 C1 is six bytes from a four-byte source.
    const Bytes text{'A', 'B', 0x8A, 0xBF};
    EXPECT_EQ(ToWkc(c, text, WKC_MODE_ADJUST, 6).answer, 0);
    for (size_t room = 0; room < 6; ++room) {
        const Result w = ToWkc(c, text, WKC_MODE_ADJUST, room);
        EXPECT_EQ(w.answer, WKC_TRUNCATED) << room;
        EXPECT_LE(w.out.size(), room);
    }
    EXPECT_EQ(ToWkc(c, text, WKC_MODE_ADJUST, 5).out, (Bytes{0x29, 0xC1, 0xC2}));  // whole characters only
    const Result s = ToSjis(c, {0xB4, 0xC1, 0xB4, 0xC1}, WKC_MODE_ADJUST, 3);
    EXPECT_EQ(s.answer, WKC_TRUNCATED);
    EXPECT_EQ(s.out, (Bytes{0x8A, 0xBF}));
}

TEST(Wkc, ContextAndArguments) {
    Ctx c;
    EXPECT_EQ(ToWkc(c, {0x87, 0x40}, WKC_MODE_ADJUST).answer, 0);
    // One context serves both modes.
    EXPECT_EQ(ToWkc(c, {0x87, 0x40}, WKC_MODE_STRICT).answer, WKC_SUBSTITUTED);
    EXPECT_EQ(miconv_relase(c.block.data()), 0);
    for (const unsigned char b : c.block) ASSERT_EQ(b, 0);
    EXPECT_EQ(ToWkc(c, {0x8A, 0xBF}).out, (Bytes{0xB4, 0xC1}));  // usable again after release
    EXPECT_EQ(miconv_relase(nullptr), WKC_ERR_ARGUMENT);

    unsigned char out[8];
    int n = 7;
    const unsigned char in[] = {'A'};
    EXPECT_EQ(sjistoebwkc(in, 1, out, 8, &n, 1, 2, "\x6F", "\xA1\xA9", 1, c.block.data()), WKC_ERR_ARGUMENT);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(sjistoebwkc(in, 1, out, 8, &n, 2, 1, "\x6F", "\xA1\xA9", 0, c.block.data()), WKC_ERR_ARGUMENT);
    EXPECT_EQ(ebwkctosjis(in, -1, out, 8, &n, 1, 2, "?", "\x81\x48", 0, c.block.data()), WKC_ERR_ARGUMENT);
    EXPECT_EQ(ebwkctosjis(in, 1, out, 8, &n, 1, 2, "?", "\x81\x48", 0, nullptr), WKC_ERR_ARGUMENT);
}

}  // namespace
