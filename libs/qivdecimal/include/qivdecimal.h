// qivdecimal: exact decimal arithmetic for the print engine.
//
// Numbers are exact integers scaled by a number of decimal places; nothing
// passes through binary floating point. The engine works on two layouts:
//
//   zoned   one character per digit, right-aligned, the sign in the high half
//           of the last digit: 0x3 no sign, 0x4 plus, 0x5 minus (minus 123
//           in four digits is the bytes "012" followed by 0x53).
//   packed  two digits per byte, the sign in the low half of the last byte
//           (0xC plus, 0xD minus, 0xF accepted as plus). A field of n digits
//           takes n / 2 + 1 bytes: 36 digits 19 bytes, 72 digits 37 bytes.
//
// The C calls work on packed numbers the way the engine's operators use
// them: each takes the destination with its digit count, the source with its
// digit count and a flag, works in place on the destination, and returns a
// bit set (QIVDC_...). Bit 4 is only a warning; every other bit is an error.
// Packed numbers carry no scale: the caller lines operands up before the call
// (18 integer and 18 fraction digits for addition, subtraction, division and
// comparison; unscaled for multiplication, whose product takes the sum of
// the decimal places).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

#include "plat/types.h"

// Digit counts of the engine's work values.
#define QIVDC_DIGITS 36
#define QIVDC_PRODUCT_DIGITS 72
#define QIVDC_FRACTION 18
// Bytes of a packed field of n digits.
#define QIVDC_PACKED_BYTES(n) ((n) / 2 + 1)

// Result bits of the calls.
#define QIVDC_OK 0x00
#define QIVDC_ERR_ARG 0x01       // null pointer or digit count out of range
#define QIVDC_ERR_DIGIT 0x02     // a byte that is no digit, or a bad sign
#define QIVDC_WARN_CUT 0x04      // warning only: high digits did not fit and were dropped
#define QIVDC_ERR_ZERODIV 0x08   // division by zero; the destination is unchanged
#define QIVDC_ERR_OVERFLOW 0x10  // the result needs more digits than the destination has

// Results of PrDcCompare.
#define QIVDC_CMP_EQUAL 0x000
#define QIVDC_CMP_ERROR 0x001
#define QIVDC_CMP_UNEQUAL 0x002
#define QIVDC_CMP_LESS 0x200  // with UNEQUAL: the first operand is the smaller

// Flag of PrDcUnpack: write the sign zone 3 (no sign) whatever the sign.
#define QIVDC_UNSIGNED 0x01

extern "C" {

// Zoned digits (srcDigits characters) into a packed field of dstDigits.
int PrDcPack(BYTE* dst, int dstDigits, const char* src, int srcDigits, int flag);
// A packed field into dstDigits zoned characters (sign zone 4 or 5, or 3 with
// QIVDC_UNSIGNED). Digits that do not fit are dropped from the left (warning).
int PrDcUnpack(char* dst, int dstDigits, const BYTE* src, int srcDigits, int flag);
// dst = dst + src, dst - src, dst * src, dst / src (the quotient truncated
// toward zero). The destination keeps its digit count.
int PrDcAdd(BYTE* dst, int dstDigits, const BYTE* src, int srcDigits, int flag);
int PrDcSub(BYTE* dst, int dstDigits, const BYTE* src, int srcDigits, int flag);
int PrDcMul(BYTE* dst, int dstDigits, const BYTE* src, int srcDigits, int flag);
int PrDcDiv(BYTE* dst, int dstDigits, const BYTE* src, int srcDigits, int flag);
// A whole number into dstDigits plain digit characters, zero-filled on the
// left; a longer number keeps its rightmost digits (warning); a negative
// number is an argument error.
int PrDcLongToDigits(char* dst, int dstDigits, const long* value, int srcDigits, int flag);
// Compares two packed numbers: QIVDC_CMP_EQUAL, QIVDC_CMP_UNEQUAL (first
// larger), QIVDC_CMP_UNEQUAL | QIVDC_CMP_LESS (first smaller) or
// QIVDC_CMP_ERROR.
int PrDcCompare(const BYTE* first, int firstDigits, const BYTE* second, int secondDigits, int flag);

}  // extern "C"

namespace qivdecimal {

// How digits beyond the kept decimal places are treated when a value is
// stored (the engine's ROUND setting).
enum class Round : char {
    Down = 'D',    // dropped
    HalfUp = 'H',  // one is added when the first dropped digit is 5 or more
    Up = 'U',      // one is added when any dropped digit is not 0
};

// Turns the ROUND letter into the mode; any other letter is Down.
Round RoundFromLetter(char letter);

// The integer beneath every value: fixed 256 bits (enough for 73 digits),
// checked, so an overflow throws instead of wrapping; it never allocates.
using Int = boost::multiprecision::checked_int256_t;

// An exact decimal: an integer of at most 72 digits and a number of decimal
// places (0 to 72).
class Decimal {
public:
    Decimal() = default;
    // A whole number.
    explicit Decimal(long long value);

    // Reads an optional sign, digits and at most one point ("-12.50", ".5",
    // "7."). False for anything else or more than 72 digits.
    static bool FromText(std::string_view text, Decimal* out);
    // Reads zoned digits with their sign zone and a number of decimal places.
    static bool FromZoned(std::string_view digits, int places, Decimal* out);
    // Reads a packed field.
    static bool FromPacked(const BYTE* packed, int digits, int places, Decimal* out);

    // "-12.50": the sign only when negative, the point only with places.
    std::string ToText() const;
    // Writes the digits as a packed field of `digits` at `places` decimal
    // places (extra places are dropped, missing ones padded). False when the
    // value does not fit.
    bool ToPacked(BYTE* packed, int digits, int places) const;

    // Stores the value into a zoned field of `length` digits with `places`
    // decimal places: extra decimals are rounded by `mode` on the magnitude,
    // the carry running leftwards and lost beyond the first digit; integer
    // digits that do not fit are dropped from the left (*cut is then true).
    // The sign goes into the last digit: 4 plus, 5 minus, 3 when `unsignedItem`.
    // A result that is zero is written as plus.
    void ToZoned(char* out, int length, int places, Round mode, bool unsignedItem, bool* cut = nullptr) const;

    int Places() const { return m_places; }
    bool IsNegative() const;
    bool IsZero() const;
    // Number of integer digits (0 for a value below 1).
    int IntegerDigits() const;

    // Exact sum, difference and product (an error when more than 72 digits
    // would be needed: the call returns false and leaves *out unchanged).
    static bool Add(const Decimal& a, const Decimal& b, Decimal* out);
    static bool Sub(const Decimal& a, const Decimal& b, Decimal* out);
    static bool Mul(const Decimal& a, const Decimal& b, Decimal* out);
    // Quotient at `places` decimal places, digits beyond them dropped
    // (truncated toward zero). False for a zero divisor or an overflow.
    static bool Div(const Decimal& a, const Decimal& b, int places, Decimal* out);
    // -1, 0, 1.
    static int Compare(const Decimal& a, const Decimal& b);

    // The value at `places` decimal places, rounded by `mode` (a value with
    // fewer places is padded exactly).
    Decimal Rescaled(int places, Round mode) const;
    Decimal Negated() const;

    // The unscaled integer: the value times ten to the power of Places().
    const Int& Unscaled() const { return m_unscaled; }
    // From an unscaled integer; false when it has more than 72 digits or the
    // places are out of range.
    static bool FromUnscaled(const Int& unscaled, int places, Decimal* out);

private:
    Int m_unscaled = 0;
    int m_places = 0;
};

}  // namespace qivdecimal
