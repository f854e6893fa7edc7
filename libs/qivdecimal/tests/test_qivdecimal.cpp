// qivdecimal: exact values, storing into zoned fields with each rounding mode,
// and the packed calls the engine's operators make.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "qivdecimal.h"

using qivdecimal::Decimal;
using qivdecimal::Round;

namespace {

Decimal D(const std::string& text) {
    Decimal d;
    EXPECT_TRUE(Decimal::FromText(text, &d)) << text;
    return d;
}

// Zoned digits shown readably: the last digit's zone as a suffix "+", "-" or
// " " (no sign).
std::string Show(const std::string& zoned) {
    if (zoned.empty()) return "";
    std::string out = zoned.substr(0, zoned.size() - 1);
    unsigned char last = static_cast<unsigned char>(zoned.back());
    out += static_cast<char>('0' + (last & 0x0F));
    unsigned zone = last >> 4;
    out += zone == 4 ? "+" : zone == 5 ? "-" : zone == 3 ? " " : "?";
    return out;
}

std::string Store(const std::string& value, int length, int places, Round mode, bool unsignedItem = false,
                  bool* cut = nullptr) {
    std::string out(static_cast<size_t>(length), '\0');
    D(value).ToZoned(out.data(), length, places, mode, unsignedItem, cut);
    return Show(out);
}

std::string Packed36(const std::string& zoned) {
    BYTE p[QIVDC_PACKED_BYTES(36)] = {};
    EXPECT_EQ(QIVDC_OK, PrDcPack(p, 36, zoned.data(), static_cast<int>(zoned.size()), 0));
    return std::string(reinterpret_cast<char*>(p), sizeof p);
}

// 36 zoned digits of a value at 18 places, as the engine lays operands.
std::string Aligned(const std::string& value) {
    std::string out(36, '\0');
    D(value).ToZoned(out.data(), 36, 18, Round::Down, false);
    return out;
}

std::string Unpack36(const std::string& packed, int places = 18) {
    char out[36];
    EXPECT_EQ(QIVDC_OK, PrDcUnpack(out, 36, reinterpret_cast<const BYTE*>(packed.data()), 36, 0));
    Decimal d;
    EXPECT_TRUE(Decimal::FromZoned(std::string_view(out, 36), places, &d));
    // Trailing zeros of the fraction and a bare point are left out.
    std::string t = d.ToText();
    if (t.find('.') != std::string::npos) {
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

}  // namespace

// The store rule with every rounding mode: the dropped decimals decide, the
// carry runs leftwards and is lost beyond the first digit, the sign sits in
// the last digit (3 in an unsigned item, never minus for a zero).
TEST(DecimalStore, RoundingModes) {
    struct Case {
        const char* value;
        int length, places;
        const char* down;
        const char* half;
        const char* up;
    } cases[] = {
        {"0.75", 2, 1, "07+", "08+", "08+"},          {"0.74", 2, 1, "07+", "07+", "08+"},
        {"0.70", 2, 1, "07+", "07+", "07+"},          {"-1.25", 3, 1, "012-", "013-", "013-"},
        {"-1.2001", 3, 1, "012-", "012-", "013-"},    {"99.95", 3, 1, "999+", "000+", "000+"},
        {"-0.04", 2, 1, "00+", "00+", "01-"},         {"12345", 3, 0, "345+", "345+", "345+"},
        {"12.5", 5, 3, "12500+", "12500+", "12500+"}, {"0.000000000000000001", 3, 0, "000+", "000+", "001+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The expected texts carry one more character than the length: the zone.
        EXPECT_EQ(c.down, Store(c.value, c.length, c.places, Round::Down));
        EXPECT_EQ(c.half, Store(c.value, c.length, c.places, Round::HalfUp));
        EXPECT_EQ(c.up, Store(c.value, c.length, c.places, Round::Up));
    }
    EXPECT_EQ(Round::HalfUp, qivdecimal::RoundFromLetter('H'));
    EXPECT_EQ(Round::Up, qivdecimal::RoundFromLetter('U'));
    EXPECT_EQ(Round::Down, qivdecimal::RoundFromLetter('x'));
}

TEST(DecimalStore, CutAndUnsigned) {
    bool cut = false;
    EXPECT_EQ("345+", Store("12345", 3, 0, Round::Down, false, &cut));
    EXPECT_TRUE(cut);
    EXPECT_EQ("045+", Store("045", 3, 0, Round::Down, false, &cut));
    EXPECT_FALSE(cut);
    EXPECT_EQ("0123 ", Store("-12.3", 4, 1, Round::Down, true));
    // A field longer than any work value is zero-filled on the left.
    EXPECT_EQ(std::string(79, '0') + "1-", Store("-1", 80, 0, Round::Down));
}

TEST(DecimalText, ParseAndShow) {
    for (const char* bad : {"", "-", ".", "1.2.3", "1-", "+-1", "12a", "1e5"}) {
        Decimal d;
        EXPECT_FALSE(Decimal::FromText(bad, &d)) << bad;
    }
    EXPECT_EQ("-0.50", D("-.50").ToText());
    EXPECT_EQ("7", D("+7.").ToText());
    Decimal d;
    EXPECT_FALSE(Decimal::FromText(std::string(73, '9'), &d));
    // Every value shown reads back, also one of 72 decimal places, whose
    // text begins with "0.".
    const std::string smallest = "0." + std::string(71, '0') + "1";
    ASSERT_TRUE(Decimal::FromText(smallest.substr(1), &d));
    EXPECT_EQ(smallest, d.ToText());
    EXPECT_EQ(smallest, D(smallest).ToText());
    EXPECT_EQ("0", D("000").ToText());
    EXPECT_TRUE(Decimal::FromZoned(std::string("012") + "\x53", 1, &d));
    EXPECT_EQ("-12.3", d.ToText());
    EXPECT_FALSE(
        Decimal::FromZoned("1\x53"
                           "2",
                           0, &d));  // a sign zone before the last digit
    EXPECT_FALSE(Decimal::FromZoned(" 12", 0, &d));
}

// Exact arithmetic: a 72-digit product, a division truncated at its places,
// a comparison across places.
TEST(DecimalArithmetic, ExactResults) {
    Decimal p;
    std::string nines(36, '9');
    ASSERT_TRUE(Decimal::Mul(D(nines), D(nines), &p));
    EXPECT_EQ(std::string(35, '9') + "8" + std::string(35, '0') + "1", p.ToText());
    Decimal too;
    EXPECT_FALSE(Decimal::Mul(p, D("10"), &too));
    Decimal q;
    ASSERT_TRUE(Decimal::Div(D("2"), D("3"), 18, &q));
    EXPECT_EQ("0.666666666666666666", q.ToText());
    ASSERT_TRUE(Decimal::Div(D("-7"), D("2"), 0, &q));
    EXPECT_EQ("-3", q.ToText());
    EXPECT_FALSE(Decimal::Div(D("1"), D("0.00"), 2, &q));
    EXPECT_EQ(0, Decimal::Compare(D("1.50"), D("1.5")));
    EXPECT_EQ(-1, Decimal::Compare(D("-2"), D("1.5")));
    EXPECT_EQ(1, Decimal::Compare(D("1" + std::string(71, '0')), D("0." + std::string(70, '0') + "1")));
    EXPECT_EQ("0.10", D("0.1").Rescaled(2, Round::Down).ToText());
    EXPECT_EQ("-1.3", D("-1.25").Rescaled(1, Round::HalfUp).ToText());
    Decimal s;
    ASSERT_TRUE(Decimal::Add(D("0.1"), D("0.2"), &s));
    EXPECT_EQ("0.3", s.ToText());
}

// The packed calls as the operators use them: operands aligned at 18 places,
// in-place results, and the error bits.
TEST(DecimalPacked, OperationsAndErrors) {
    std::string a = Packed36(Aligned("0.5"));
    std::string b = Packed36(Aligned("0.25"));
    auto* pa = reinterpret_cast<BYTE*>(a.data());
    auto* pb = reinterpret_cast<const BYTE*>(b.data());
    EXPECT_EQ(0x0C, pa[18] & 0x0F);
    ASSERT_EQ(QIVDC_OK, PrDcAdd(pa, 36, pb, 36, 0));
    EXPECT_EQ("0.75", Unpack36(a));
    for (int i = 0; i < 4; ++i) ASSERT_EQ(QIVDC_OK, PrDcSub(pa, 36, pb, 36, 0));
    EXPECT_EQ("-0.25", Unpack36(a));
    EXPECT_EQ(0x0D, pa[18] & 0x0F);

    // Division: the dividend at 18 places, the whole divisor unscaled.
    std::string dividend = Packed36(Aligned("10"));
    std::string three = Packed36("00\x33");
    std::string zero = Packed36("0\x30");
    auto* pd = reinterpret_cast<BYTE*>(dividend.data());
    EXPECT_EQ(QIVDC_ERR_ZERODIV, PrDcDiv(pd, 36, reinterpret_cast<const BYTE*>(zero.data()), 36, 0));
    EXPECT_EQ("10", Unpack36(dividend));
    ASSERT_EQ(QIVDC_OK, PrDcDiv(pd, 36, reinterpret_cast<const BYTE*>(three.data()), 36, 0));
    EXPECT_EQ("3.333333333333333333", Unpack36(dividend));

    // Multiplication into 72 digits.
    BYTE product[QIVDC_PACKED_BYTES(72) + 1] = {};
    std::string big(35, '9');
    big += static_cast<char>(0x49);
    ASSERT_EQ(QIVDC_OK, PrDcPack(product, 72, big.data(), 36, 0));
    BYTE factor[19];
    ASSERT_EQ(QIVDC_OK, PrDcPack(factor, 36, big.data(), 36, 0));
    ASSERT_EQ(QIVDC_OK, PrDcMul(product, 72, factor, 36, 0));
    EXPECT_EQ(QIVDC_ERR_OVERFLOW, PrDcMul(factor, 36, factor, 36, 0));
    char digits[72];
    ASSERT_EQ(QIVDC_OK, PrDcUnpack(digits, 72, product, 72, 0));
    EXPECT_EQ(std::string(35, '9') + "8" + std::string(35, '0'), std::string(digits, 71));

    // Overflow of 36 digits, a bad digit, a bad argument, the warning of a cut.
    std::string full = Packed36(std::string(35, '9') + "\x49");
    std::string one = Packed36("\x41");
    EXPECT_EQ(QIVDC_ERR_OVERFLOW, PrDcAdd(reinterpret_cast<BYTE*>(full.data()), 36,
                                          reinterpret_cast<const BYTE*>(one.data()), 36, 0));
    BYTE bad[19];
    EXPECT_EQ(QIVDC_ERR_DIGIT, PrDcPack(bad, 36, "1 \x32", 3, 0));
    EXPECT_EQ(QIVDC_ERR_ARG, PrDcPack(nullptr, 36, "1", 1, 0));
    EXPECT_EQ(QIVDC_ERR_ARG, PrDcPack(bad, 0, "\x31", 1, 0));
    BYTE damaged[19];
    std::memset(damaged, 0xAA, sizeof damaged);
    EXPECT_EQ(QIVDC_ERR_DIGIT, PrDcAdd(damaged, 36, reinterpret_cast<const BYTE*>(one.data()), 36, 0));
    char small[3];
    std::string n = Packed36("1234\x35");
    EXPECT_EQ(QIVDC_WARN_CUT, PrDcUnpack(small, 3, reinterpret_cast<const BYTE*>(n.data()), 36, 0));
    EXPECT_EQ("345+", Show(std::string(small, 3)));
    EXPECT_EQ("345 ", [&] {
        PrDcUnpack(small, 3, reinterpret_cast<const BYTE*>(n.data()), 36, QIVDC_UNSIGNED);
        return Show(std::string(small, 3));
    }());
}

TEST(DecimalPacked, CompareAndWholeNumbers) {
    std::string a = Packed36(Aligned("1.5")), b = Packed36(Aligned("-2")), c = Packed36(Aligned("1.50"));
    auto P = [](const std::string& s) { return reinterpret_cast<const BYTE*>(s.data()); };
    EXPECT_EQ(QIVDC_CMP_EQUAL, PrDcCompare(P(a), 36, P(c), 36, 0));
    EXPECT_EQ(QIVDC_CMP_UNEQUAL, PrDcCompare(P(a), 36, P(b), 36, 0));
    EXPECT_EQ(QIVDC_CMP_UNEQUAL | QIVDC_CMP_LESS, PrDcCompare(P(b), 36, P(a), 36, 0));
    EXPECT_EQ(QIVDC_CMP_ERROR, PrDcCompare(nullptr, 36, P(a), 36, 0));

    struct Case {
        long value;
        int digits;
        const char* text;
        int rc;
    } cases[] = {
        {1234, 7, "0001234", QIVDC_OK},
        {1234, 3, "234", QIVDC_WARN_CUT},
        {0, 2, "00", QIVDC_OK},
        {123456789, 7, "3456789", QIVDC_WARN_CUT},
    };
    for (const auto& k : cases) {
        char out[8] = {};
        EXPECT_EQ(k.rc, PrDcLongToDigits(out, k.digits, &k.value, 0, 0));
        EXPECT_EQ(k.text, std::string(out, static_cast<size_t>(k.digits)));
    }
    long negative = -1;
    char out[7];
    EXPECT_EQ(QIVDC_ERR_ARG, PrDcLongToDigits(out, 7, &negative, 0, 0));
}
