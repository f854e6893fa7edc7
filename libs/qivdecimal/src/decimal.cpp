// The exact decimal value of qivdecimal: text, zoned and packed forms,
// arithmetic, comparison and rounding.
#include <algorithm>
#include <array>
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

// The decimal digits of a non-negative integer ("0" for zero).
std::string DigitsOf(const Int& magnitude) { return magnitude.str(); }

// Drops `drop` low digits of the magnitude, rounding it by the mode.
Int DropDigits(const Int& magnitude, int drop, Round mode) {
    if (drop <= 0) return magnitude;
    if (drop > 76) return 0;  // every digit dropped: nothing is left to round up from
    const Int& div = Pow10(drop);
    Int q = magnitude / div;
    Int r = magnitude % div;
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

Decimal::Decimal(long long value) : unscaled_(value), places_(0) {}

bool Decimal::FromUnscaled(const Int& unscaled, int places, Decimal* out) {
    if (places < 0 || places > kMaxDigits || !FitsDigits(unscaled, kMaxDigits)) return false;
    out->unscaled_ = unscaled;
    out->places_ = places;
    return true;
}

bool Decimal::FromText(std::string_view text, Decimal* out) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    Int value = 0;
    int digits = 0;
    int places = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            if (point) return false;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        if (++digits > kMaxDigits) return false;
        value = value * 10 + (c - '0');
        if (point) ++places;
    }
    if (digits == 0) return false;
    return FromUnscaled(negative ? Int(-value) : value, places, out);
}

bool Decimal::FromZoned(std::string_view digits, int places, Decimal* out) {
    if (digits.empty() || digits.size() > static_cast<size_t>(kMaxDigits) || places < 0) return false;
    Int value = 0;
    bool negative = false;
    for (size_t i = 0; i < digits.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(digits[i]);
        unsigned zone = b >> 4, digit = b & 0x0F;
        bool last = i + 1 == digits.size();
        if (digit > 9) return false;
        if (last ? (zone < 3 || zone > 5) : zone != 3) return false;
        if (last) negative = zone == 5;
        value = value * 10 + digit;
    }
    return FromUnscaled(negative ? Int(-value) : value, places, out);
}

bool Decimal::FromPacked(const BYTE* packed, int digits, int places, Decimal* out) {
    if (!packed || digits < 1 || digits > kMaxDigits + 1) return false;
    const int bytes = QIVDC_PACKED_BYTES(digits);
    const int nibbles = bytes * 2 - 1;  // digit nibbles before the sign
    Int value = 0;
    for (int n = 0; n < nibbles; ++n) {
        unsigned d = (n % 2 == 0) ? packed[n / 2] >> 4 : packed[n / 2] & 0x0F;
        if (d > 9) return false;
        value = value * 10 + d;
    }
    unsigned sign = packed[bytes - 1] & 0x0F;
    if (sign < 0xA) return false;
    bool negative = sign == 0xB || sign == 0xD;
    if (!FitsDigits(value, digits)) return false;
    return FromUnscaled(negative ? Int(-value) : value, places, out);
}

std::string Decimal::ToText() const {
    std::string d = DigitsOf(Abs(unscaled_));
    if (places_ > 0) {
        if (d.size() <= static_cast<size_t>(places_)) d.insert(0, places_ - d.size() + 1, '0');
        d.insert(d.size() - places_, 1, '.');
    }
    return IsNegative() ? "-" + d : d;
}

bool Decimal::ToPacked(BYTE* packed, int digits, int places) const {
    if (!packed || digits < 1 || digits > kMaxDigits + 1) return false;
    Decimal v = Rescaled(places, Round::Down);
    if (v.places_ != places || !FitsDigits(v.unscaled_, digits)) return false;
    const int bytes = QIVDC_PACKED_BYTES(digits);
    std::string d = DigitsOf(Abs(v.unscaled_));
    d.insert(0, static_cast<size_t>(bytes * 2 - 1) - d.size(), '0');
    for (int i = 0; i < bytes; ++i) {
        unsigned hi = static_cast<unsigned>(d[2 * i] - '0');
        unsigned lo = 2 * i + 1 < static_cast<int>(d.size()) ? static_cast<unsigned>(d[2 * i + 1] - '0')
                                                              : (v.IsNegative() ? 0xDu : 0xCu);
        packed[i] = static_cast<BYTE>(hi << 4 | lo);
    }
    return true;
}

void Decimal::ToZoned(char* out, int length, int places, Round mode, bool unsignedItem, bool* cut) const {
    if (cut) *cut = false;
    if (length <= 0) return;
    // Round the magnitude to the item's places, then widen it when the item
    // has more places than the value, working on the digit text so that no
    // width is too large.
    Int magnitude = DropDigits(Abs(unscaled_), places_ - places, mode);
    std::string d = DigitsOf(magnitude);
    if (places > places_) d.append(static_cast<size_t>(places - places_), '0');
    if (d.size() > static_cast<size_t>(length)) {
        std::string_view dropped(d.data(), d.size() - length);
        if (cut) *cut = dropped.find_first_not_of('0') != std::string_view::npos;
        d.erase(0, d.size() - length);
    } else {
        d.insert(0, length - d.size(), '0');
    }
    bool zero = d.find_first_not_of('0') == std::string::npos;
    for (int i = 0; i < length; ++i) out[i] = d[i];
    unsigned zone = unsignedItem ? 3u : (IsNegative() && !zero ? 5u : 4u);
    out[length - 1] = static_cast<char>(zone << 4 | static_cast<unsigned>(d[length - 1] - '0'));
}

bool Decimal::IsNegative() const { return unscaled_ < 0; }
bool Decimal::IsZero() const { return unscaled_ == 0; }

int Decimal::IntegerDigits() const {
    Int whole = Abs(unscaled_) / Pow10(places_);
    return whole == 0 ? 0 : static_cast<int>(DigitsOf(whole).size());
}

bool Decimal::Add(const Decimal& a, const Decimal& b, Decimal* out) {
    int places = std::max(a.places_, b.places_);
    try {
        Int sum = a.unscaled_ * Pow10(places - a.places_) + b.unscaled_ * Pow10(places - b.places_);
        return FromUnscaled(sum, places, out);
    } catch (const std::exception&) {
        return false;
    }
}

bool Decimal::Sub(const Decimal& a, const Decimal& b, Decimal* out) { return Add(a, b.Negated(), out); }

bool Decimal::Mul(const Decimal& a, const Decimal& b, Decimal* out) {
    try {
        return FromUnscaled(a.unscaled_ * b.unscaled_, a.places_ + b.places_, out);
    } catch (const std::exception&) {
        return false;
    }
}

bool Decimal::Div(const Decimal& a, const Decimal& b, int places, Decimal* out) {
    if (b.unscaled_ == 0 || places < 0 || places > kMaxDigits) return false;
    // a / b at `places`: a.u * 10^(places + b.p - a.p) / b.u, truncated.
    // The widened dividend may exceed 256 bits, so this step uses the
    // unbounded integer.
    using Big = boost::multiprecision::cpp_int;
    Big num(a.unscaled_), den(b.unscaled_);
    int shift = places + b.places_ - a.places_;
    Big ten = 10;
    if (shift >= 0) num *= boost::multiprecision::pow(ten, static_cast<unsigned>(shift));
    else den *= boost::multiprecision::pow(ten, static_cast<unsigned>(-shift));
    Big q = num / den;  // truncates toward zero
    Big limit = boost::multiprecision::pow(ten, kMaxDigits);
    if (q >= limit || q <= -limit) return false;
    return FromUnscaled(Int(q), places, out);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    // Lined up on the larger number of places; the widened operand may pass
    // 256 bits, so the comparison uses the unbounded integer.
    using Big = boost::multiprecision::cpp_int;
    int places = std::max(a.places_, b.places_);
    Big ten = 10;
    Big x = Big(a.unscaled_) * boost::multiprecision::pow(ten, static_cast<unsigned>(places - a.places_));
    Big y = Big(b.unscaled_) * boost::multiprecision::pow(ten, static_cast<unsigned>(places - b.places_));
    return x < y ? -1 : (x > y ? 1 : 0);
}

Decimal Decimal::Rescaled(int places, Round mode) const {
    Decimal out = *this;
    if (places < 0) places = 0;
    if (places == places_) return out;
    if (places < places_) {
        Int magnitude = DropDigits(Abs(unscaled_), places_ - places, mode);
        out.unscaled_ = IsNegative() ? Int(-magnitude) : magnitude;
        out.places_ = places;
        return out;
    }
    try {
        Int widened = unscaled_ * Pow10(places - places_);
        if (FitsDigits(widened, kMaxDigits)) {
            out.unscaled_ = widened;
            out.places_ = places;
        }
    } catch (const std::exception&) {
        // Too wide: the value keeps its own places.
    }
    return out;
}

Decimal Decimal::Negated() const {
    Decimal out = *this;
    out.unscaled_ = -unscaled_;
    return out;
}

}  // namespace qivdecimal
