#include "slotdecode.h"

#include <algorithm>

#include "plat/sjis.h"

namespace qivps {
namespace {

constexpr char kSkipMark = 'X';

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Drops trailing blanks and NULs and, for double-byte values, trailing
// double-byte blanks; the value is walked by characters so a trail byte
// is never taken for the first byte of a blank.
std::string TrimText(const std::string& s, bool doubleByte) {
    size_t end = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = doubleByte && IsLeadByte(c) && i + 1 < s.size() ? 2 : 1;
        const bool blank = n == 1 ? (c == ' ' || c == '\0')
                                  : (c == 0x81 && static_cast<unsigned char>(s[i + 1]) == 0x40);
        i += n;
        if (!blank) end = i;
    }
    return s.substr(0, end);
}

// A number slot of blanks (or NULs) is a missing value: the engine leaves
// it so unless zeros were asked for, and it prints as nothing.
void DecodeNumber(const std::string& raw, int places, SlotValue& out) {
    if (raw.find_first_not_of(std::string(" \0", 2)) == std::string::npos) return;
    std::string digits;
    for (size_t i = 0; i < raw.size(); ++i) {
        auto c = static_cast<unsigned char>(raw[i]);
        if (i + 1 == raw.size()) {
            out.negative = (c >> 4) == 0x5;
            c = static_cast<unsigned char>(0x30 | (c & 0x0F));
        }
        if (c == ' ') c = '0';
        if (c < '0' || c > '9') c = '0';
        digits.push_back(static_cast<char>(c));
    }
    if (places > 0 && static_cast<size_t>(places) < digits.size())
        digits.insert(digits.size() - static_cast<size_t>(places), 1, '.');
    out.text = digits;
}

}  // namespace

bool DecodeSlot(const char* page, size_t pageLength, const SlotField& field, SlotValue& out) {
    out = SlotValue{};
    if (field.offset < field.prefix || field.offset > pageLength || field.length > pageLength - field.offset) return false;
    if (field.prefix && page[field.offset - field.prefix] == kSkipMark) {
        out.skip = true;
        return true;
    }
    std::string raw(page + field.offset, field.length);
    if (field.kind != SlotKind::Number && field.lengthPrefix && raw.size() >= 2) {
        // The length word counts the data's own bytes.
        const size_t n = static_cast<unsigned char>(raw[0]) | static_cast<size_t>(static_cast<unsigned char>(raw[1])) << 8;
        raw = raw.substr(2, std::min(n, raw.size() - 2));
    }
    if (field.kind != SlotKind::Number && (field.codeType == 2 || field.codeType == 16)) {
        const auto from = field.codeType == 2 ? plat::sjis::Encoding::EucJpMs : plat::sjis::Encoding::Utf8;
        out.text = TrimText(plat::sjis::ConvertLossy(from, plat::sjis::Encoding::Cp932, TrimText(raw, false)),
                            field.kind != SlotKind::Text);
        return true;
    }
    switch (field.kind) {
    case SlotKind::Number:
        DecodeNumber(raw, field.places, out);
        break;
    case SlotKind::Mixed:
        out.text = TrimText(raw, true);
        break;
    case SlotKind::Japanese:
        out.text = TrimText(raw, true);
        break;
    case SlotKind::Text:
        out.text = TrimText(raw, false);
        break;
    }
    return true;
}

namespace {

bool IsDigitPlace(char m) { return m == '9' || m == 'Z' || m == '*' || m == '$' || m == '-' || m == '+'; }
bool IsSeparator(char m) { return m == ',' || m == ':'; }

// The sign that stands at the end of a picture ("CR", "DB", '-', '+'),
// taken off the picture and given as printed.
std::string TrailingSign(std::string& m, bool negative) {
    for (const char* pair : {"CR", "DB"})
        if (m.size() >= 2 && m.compare(m.size() - 2, 2, pair) == 0) {
            m.resize(m.size() - 2);
            return negative ? pair : "  ";
        }
    if (m.size() < 2) return std::string();
    const char last = m.back(), before = m[m.size() - 2];
    // A sign that ends a run of the same sign is the last digit place of a
    // floating sign, not a trailing one.
    if ((last == '-' || last == '+') && before != last) {
        m.pop_back();
        if (last == '-') return negative ? "-" : " ";
        return negative ? "-" : "+";
    }
    return std::string();
}

// The sign a single '-' or '+' in front of the picture carries.
std::string LeadingSign(std::string& m, bool negative) {
    if (m.size() < 2 || (m[0] != '-' && m[0] != '+') || m[1] == m[0]) return std::string();
    const char sign = m[0];
    m.erase(0, 1);
    if (negative) return "-";
    return sign == '+' ? "+" : " ";
}

}  // namespace

std::string ApplyEditMask(const std::string& number, bool negative, const std::string& mask) {
    size_t dot = number.find('.');
    std::string whole = number.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : number.substr(dot + 1);
    size_t lead = whole.find_first_not_of('0');
    whole = lead == std::string::npos ? std::string() : whole.substr(lead);
    if (mask.empty()) {
        std::string s = whole.empty() ? "0" : whole;
        if (!frac.empty()) s += "." + frac;
        return negative ? "-" + s : s;
    }
    std::string m = mask;
    const std::string tail = TrailingSign(m, negative);
    const std::string head = LeadingSign(m, negative);
    const bool checkProtect = m.find('*') != std::string::npos;
    const bool floatingCurrency = m.find('$') != std::string::npos;
    const bool floatingMinus = m.find('-') != std::string::npos;
    const bool floatingPlus = m.find('+') != std::string::npos;

    size_t mdot = m.find('.');
    std::string mWhole = m.substr(0, mdot);
    std::string mFrac = mdot == std::string::npos ? std::string() : m.substr(mdot + 1);
    std::string outFrac;
    for (size_t i = 0, k = 0; i < mFrac.size(); ++i)
        outFrac.push_back(IsDigitPlace(mFrac[i]) ? (k < frac.size() ? frac[k++] : '0') : mFrac[i]);

    // The digits fill the digit places from the right (a number longer
    // than its picture keeps its rightmost digits). Suppression ends at the
    // first significant digit or at the first '9' place, whichever is
    // further left; everything from there on is shown as it stands, the
    // separators among shown zeros included.
    std::string digits(mWhole.size(), '0');
    size_t first = mWhole.size();
    for (size_t i = mWhole.size(), k = whole.size(); i-- > 0;) {
        if (!IsDigitPlace(mWhole[i])) continue;
        if (k) digits[i] = whole[--k], first = i;
    }
    for (size_t i = 0; i < mWhole.size(); ++i)
        if (mWhole[i] == '9') {
            first = std::min(first, i);
            break;
        }
    std::string outWhole(mWhole.size(), ' ');
    const char fill = checkProtect ? '*' : ' ';
    for (size_t i = 0; i < mWhole.size(); ++i) {
        const char c = mWhole[i];
        if (i >= first)
            outWhole[i] = IsDigitPlace(c) ? digits[i] : c;
        else if (IsDigitPlace(c) || IsSeparator(c))
            outWhole[i] = fill;
        else
            outWhole[i] = c;
    }
    // A floating currency or sign stands just left of the first digit shown,
    // the sign left of the currency.
    size_t at = first;
    if (floatingCurrency && at > 0) outWhole[--at] = '$';
    if (at > 0) {
        if (floatingPlus)
            outWhole[at - 1] = negative ? '-' : '+';
        else if (floatingMinus && negative)
            outWhole[at - 1] = '-';
    }
    std::string shown = head + outWhole + (mdot == std::string::npos ? std::string() : "." + outFrac) + tail;
    // A picture without a '9' place shows nothing at all for zero.
    const bool zero = whole.empty() && frac.find_first_not_of('0') == std::string::npos;
    if (zero && m.find('9') == std::string::npos && !checkProtect) shown.assign(shown.size(), ' ');
    return shown;
}

}  // namespace qivps
