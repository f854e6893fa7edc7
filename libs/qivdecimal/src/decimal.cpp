// The exact decimal value of qivdecimal: text, zoned and packed forms,
// arithmetic, comparison and rounding.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "qivdecimal.h"

namespace qivdecimal {

namespace {

constexpr int kMaxDigits = 72;

// 10^n for n = 0 .. 76 (10^76 still fits the 256-bit magnitude).
const Int& Pow10(int n) {
    static const auto table = [] {
        std::array<Int, 77> t{};
        t[0] = 1;
        for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
        return t;
    }();
    return table.at(static_cast<size_t>(n));
}

Int Abs(const Int& v) { return v < 0 ? Int(-v) : v; }

bool FitsDigits(const Int& v, int digits) { return Abs(v) < Pow10(digits); }

// Most values (every 36-digit field) fit 128 bits; their conversions run on
// the machine's 128-bit integers instead of the wide type.
using U128 = unsigned __int128;
constexpr uint64_t kE18 = 1000000000000000000ull;

const Int& U128Max() {
    static const Int max = Int(~U128(0));
    return max;
}

constexpr uint64_t kPow10u64[19] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull,
                                    10000000000000000ull,
                                    100000000000000000ull,
                                    1000000000000000000ull};

// Writes the digits of v (at most 18 of them), zero-padded to `width`;
// returns the count written.
int PutU64(char* out, uint64_t v, int width) {
    char buf[20];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    while (n < width) buf[n++] = '0';
    for (int i = 0; i < n; ++i) out[i] = buf[n - 1 - i];
    return n;
}

int PutU128(char* out, U128 v) {
    if (v < kE18) return PutU64(out, static_cast<uint64_t>(v), 0);
    U128 high = v / kE18;
    uint64_t low = static_cast<uint64_t>(v % kE18);
    int n;
    if (high < kE18) {
        n = PutU64(out, static_cast<uint64_t>(high), 0);
    } else {
        n = PutU64(out, static_cast<uint64_t>(high / kE18), 0);
        n += PutU64(out + n, static_cast<uint64_t>(high % kE18), 18);
    }
    return n + PutU64(out + n, low, 18);
}

// The decimal digits of a non-negative integer into `out` (room for 80);
// returns their count ("0" for zero).
int PutDigits(char* out, const Int& magnitude) {
    if (magnitude <= U128Max()) return PutU128(out, magnitude.convert_to<U128>());
    Int q, r;
    boost::multiprecision::divide_qr(magnitude, Pow10(36), q, r);
    int n = PutDigits(out, q);
    char low[40];
    int m = PutU128(low, r.convert_to<U128>());
    for (int i = m; i < 36; ++i) out[n++] = '0';
    for (int i = 0; i < m; ++i) out[n++] = low[i];
    return n;
}

std::string DigitsOf(const Int& magnitude) {
    char buf[80];
    return std::string(buf, static_cast<size_t>(PutDigits(buf, magnitude)));
}

// The integer of digit values (0 to 9), most significant first, read 18 at a
// time.
Int FromDigitValues(const unsigned char* d, size_t n) {
    if (n <= 38) {
        U128 acc = 0;
        size_t i = 0;
        while (i < n) {
            size_t take = std::min<size_t>(18, n - i);
            uint64_t chunk = 0;
            for (size_t k = 0; k < take; ++k) chunk = chunk * 10 + d[i + k];
            acc = acc * kPow10u64[take] + chunk;
            i += take;
        }
        return Int(acc);
    }
    // Longer: the low 36 digits and the rest above them.
    return FromDigitValues(d, n - 36) * Pow10(36) + FromDigitValues(d + n - 36, 36);
}

// Number of decimal digits of a non-negative integer (0 for zero).
int DigitCount(const Int& magnitude) {
    if (magnitude <= U128Max()) {
        U128 v = magnitude.convert_to<U128>();
        int n = 0;
        while (v >= kE18) {
            v /= kE18;
            n += 18;
        }
        uint64_t w = static_cast<uint64_t>(v);
        int k = 0;
        while (k < 19 && w >= kPow10u64[k]) ++k;
        return n + k;
    }
    int lo = 0, hi = 77;  // 10^lo <= m + 1 .. find the least k with m < 10^k
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (magnitude < Pow10(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// Drops `drop` low digits of the magnitude, rounding it by the mode.
Int DropDigits(const Int& magnitude, int drop, Round mode) {
    if (drop <= 0) return magnitude;
    if (drop > 76) return 0;  // every digit dropped: nothing is left to round up from
    const Int& div = Pow10(drop);
    Int q, r;
    boost::multiprecision::divide_qr(magnitude, div, q, r);
    switch (mode) {
    case Round::Down: break;
    case Round::HalfUp:
        if (r >= Pow10(drop - 1) * 5) q += 1;
        break;
    case Round::Up:
        if (r != 0) q += 1;
        break;
    }
    return q;
}

}  // namespace

Round RoundFromLetter(char letter) {
    if (letter == 'H') return Round::HalfUp;
    if (letter == 'U') return Round::Up;
    return Round::Down;
}

Decimal::Decimal(long long value) : m_unscaled(value), m_places(0) {}

bool Decimal::FromUnscaled(const Int& unscaled, int places, Decimal* out) {
    if (places < 0 || places > kMaxDigits || !FitsDigits(unscaled, kMaxDigits)) return false;
    out->m_unscaled = unscaled;
    out->m_places = places;
    return true;
}

bool Decimal::FromText(std::string_view text, Decimal* out) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned char digits[kMaxDigits];
    size_t count = 0;
    int places = 0;
    bool point = false, zeros = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            if (point) return false;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        // Leading zeros of the whole part add no digit: "0.5" holds as many
        // digits as ".5", so every value that ToText shows reads back.
        if (c == '0' && !point && count == 0) {
            zeros = true;
            continue;
        }
        if (count == static_cast<size_t>(kMaxDigits)) return false;
        digits[count++] = static_cast<unsigned char>(c - '0');
        if (point) ++places;
    }
    if (count == 0 && !zeros) return false;
    Int value = FromDigitValues(digits, count);
    return FromUnscaled(negative ? Int(-value) : value, places, out);
}

bool Decimal::FromZoned(std::string_view digits, int places, Decimal* out) {
    if (digits.empty() || digits.size() > static_cast<size_t>(kMaxDigits) || places < 0) return false;
    unsigned char values[kMaxDigits];
    bool negative = false;
    for (size_t i = 0; i < digits.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(digits[i]);
        unsigned zone = b >> 4, digit = b & 0x0F;
        bool last = i + 1 == digits.size();
        if (digit > 9) return false;
        if (last ? (zone < 3 || zone > 5) : zone != 3) return false;
        if (last) negative = zone == 5;
        values[i] = static_cast<unsigned char>(digit);
    }
    Int value = FromDigitValues(values, digits.size());
    return FromUnscaled(negative ? Int(-value) : value, places, out);
}

bool Decimal::FromPacked(const BYTE* packed, int digits, int places, Decimal* out) {
    if (!packed || digits < 1 || digits > kMaxDigits + 1) return false;
    const int bytes = QIVDC_PACKED_BYTES(digits);
    const int nibbles = bytes * 2 - 1;  // digit nibbles before the sign
    unsigned char values[kMaxDigits + 2];
    for (int n = 0; n < nibbles; ++n) {
        unsigned d = (n % 2 == 0) ? packed[n / 2] >> 4 : packed[n / 2] & 0x0F;
        if (d > 9) return false;
        values[n] = static_cast<unsigned char>(d);
    }
    unsigned sign = packed[bytes - 1] & 0x0F;
    if (sign < 0xA) return false;
    bool negative = sign == 0xB || sign == 0xD;
    // Leading zeros (the pad nibble among them) do not count as digits.
    int first = 0;
    while (first < nibbles - 1 && values[first] == 0) ++first;
    if (nibbles - first > digits) return false;
    Int value = FromDigitValues(values + first, static_cast<size_t>(nibbles - first));
    return FromUnscaled(negative ? Int(-value) : value, places, out);
}

std::string Decimal::ToText() const {
    std::string d = DigitsOf(Abs(m_unscaled));
    if (m_places > 0) {
        if (d.size() <= static_cast<size_t>(m_places)) d.insert(0, m_places - d.size() + 1, '0');
        d.insert(d.size() - m_places, 1, '.');
    }
    return IsNegative() ? "-" + d : d;
}

bool Decimal::ToPacked(BYTE* packed, int digits, int places) const {
    if (!packed || digits < 1 || digits > kMaxDigits + 1) return false;
    Decimal v = Rescaled(places, Round::Down);
    if (v.m_places != places || !FitsDigits(v.m_unscaled, digits)) return false;
    const int bytes = QIVDC_PACKED_BYTES(digits);
    const int nibbles = bytes * 2 - 1;
    char d[80];
    int n = PutDigits(d, Abs(v.m_unscaled));
    // Right-aligned in the digit nibbles, the sign in the last one.
    unsigned char values[QIVDC_PACKED_BYTES(kMaxDigits + 1) * 2] = {};
    for (int i = 0; i < n; ++i) values[nibbles - n + i] = static_cast<unsigned char>(d[i] - '0');
    values[nibbles] = v.IsNegative() ? 0xD : 0xC;
    for (int i = 0; i < bytes; ++i) packed[i] = static_cast<BYTE>(values[2 * i] << 4 | values[2 * i + 1]);
    return true;
}

void Decimal::ToZoned(char* out, int length, int places, Round mode, bool unsignedItem, bool* cut) const {
    if (cut) *cut = false;
    if (length <= 0) return;
    // Round the magnitude to the item's places, then widen it when the item
    // has more places than the value (by zeros after the digits).
    Int magnitude = DropDigits(Abs(m_unscaled), m_places - places, mode);
    char d[80];
    int n = PutDigits(d, magnitude);
    int pad = places > m_places ? places - m_places : 0;  // zeros after the digits
    const int total = n + pad;
    // The rightmost `length` characters of digits and pad zeros; what lies
    // left of them is dropped.
    bool zero = true;
    for (int i = 0; i < length; ++i) {
        int k = total - length + i;  // index into digits + pad
        char c = k < 0 ? '0' : (k < n ? d[k] : '0');
        out[i] = c;
        zero = zero && c == '0';
    }
    if (total > length && cut) {
        for (int k = 0; k < total - length && k < n; ++k)
            if (d[k] != '0') *cut = true;
    }
    unsigned zone = unsignedItem ? 3u : (IsNegative() && !zero ? 5u : 4u);
    out[length - 1] = static_cast<char>(zone << 4 | static_cast<unsigned>(out[length - 1] - '0'));
}

bool Decimal::IsNegative() const { return m_unscaled < 0; }
bool Decimal::IsZero() const { return m_unscaled == 0; }

int Decimal::IntegerDigits() const { return std::max(0, DigitCount(Abs(m_unscaled)) - m_places); }

bool Decimal::Add(const Decimal& a, const Decimal& b, Decimal* out) {
    int places = std::max(a.m_places, b.m_places);
    try {
        Int sum = a.m_unscaled * Pow10(places - a.m_places) + b.m_unscaled * Pow10(places - b.m_places);
        return FromUnscaled(sum, places, out);
    } catch (const std::exception&) {
        return false;
    }
}

bool Decimal::Sub(const Decimal& a, const Decimal& b, Decimal* out) { return Add(a, b.Negated(), out); }

bool Decimal::Mul(const Decimal& a, const Decimal& b, Decimal* out) {
    try {
        return FromUnscaled(a.m_unscaled * b.m_unscaled, a.m_places + b.m_places, out);
    } catch (const std::exception&) {
        return false;
    }
}

bool Decimal::Div(const Decimal& a, const Decimal& b, int places, Decimal* out) {
    if (b.m_unscaled == 0 || places < 0 || places > kMaxDigits) return false;
    {
        // Within the fixed width: one division of the wide integers.
        int shift = places + b.m_places - a.m_places;
        if (shift >= 0 && DigitCount(Abs(a.m_unscaled)) + shift <= 76) {
            Int q = a.m_unscaled * Pow10(shift) / b.m_unscaled;  // truncates toward zero
            return FromUnscaled(q, places, out);
        }
    }
    // a / b at `places`: a.u * 10^(places + b.p - a.p) / b.u, truncated.
    // The widened dividend may exceed 256 bits, so this step uses the
    // unbounded integer.
    using Big = boost::multiprecision::cpp_int;
    Big num(a.m_unscaled), den(b.m_unscaled);
    int shift = places + b.m_places - a.m_places;
    Big ten = 10;
    if (shift >= 0)
        num *= boost::multiprecision::pow(ten, static_cast<unsigned>(shift));
    else
        den *= boost::multiprecision::pow(ten, static_cast<unsigned>(-shift));
    Big q = num / den;  // truncates toward zero
    Big limit = boost::multiprecision::pow(ten, kMaxDigits);
    if (q >= limit || q <= -limit) return false;
    return FromUnscaled(Int(q), places, out);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    if (a.m_places == b.m_places)
        return a.m_unscaled < b.m_unscaled ? -1 : (a.m_unscaled > b.m_unscaled ? 1 : 0);
    {
        const Decimal& low = a.m_places < b.m_places ? a : b;
        const int shift = std::abs(a.m_places - b.m_places);
        if (DigitCount(Abs(low.m_unscaled)) + shift <= 76) {
            Int widened = low.m_unscaled * Pow10(shift);
            const Int& x = &low == &a ? widened : a.m_unscaled;
            const Int& y = &low == &b ? widened : b.m_unscaled;
            return x < y ? -1 : (x > y ? 1 : 0);
        }
    }
    // Lined up on the larger number of places; the widened operand may pass
    // 256 bits, so the comparison uses the unbounded integer.
    using Big = boost::multiprecision::cpp_int;
    int places = std::max(a.m_places, b.m_places);
    Big ten = 10;
    Big x = Big(a.m_unscaled) * boost::multiprecision::pow(ten, static_cast<unsigned>(places - a.m_places));
    Big y = Big(b.m_unscaled) * boost::multiprecision::pow(ten, static_cast<unsigned>(places - b.m_places));
    return x < y ? -1 : (x > y ? 1 : 0);
}

Decimal Decimal::Rescaled(int places, Round mode) const {
    Decimal out = *this;
    if (places < 0) places = 0;
    if (places == m_places) return out;
    if (places < m_places) {
        Int magnitude = DropDigits(Abs(m_unscaled), m_places - places, mode);
        out.m_unscaled = IsNegative() ? Int(-magnitude) : magnitude;
        out.m_places = places;
        return out;
    }
    try {
        Int widened = m_unscaled * Pow10(places - m_places);
        if (FitsDigits(widened, kMaxDigits)) {
            out.m_unscaled = widened;
            out.m_places = places;
        }
    } catch (const std::exception&) {
        // Too wide: the value keeps its own places.
    }
    return out;
}

Decimal Decimal::Negated() const {
    Decimal out = *this;
    out.m_unscaled = -m_unscaled;
    return out;
}

}  // namespace qivdecimal
