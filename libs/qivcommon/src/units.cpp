// Display units: conversions between LP (1/720 inch), display values, data
// values and texts.
#include "cmnunit.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "plat/sjis.h"

namespace {

// How a unit is converted and shown. The data value of a unit is its display value in steps of the
// last decimal, so 25.4 mm with one decimal is 254.
struct UnitInfo {
    double lpPerUnit;  // LP in one display unit
    int decimals;
    const char* suffix;
};

UnitInfo Info(int unit) {
    switch (unit) {
    case UNIT_INCH: return {720.0, 2, "in"};
    case UNIT_MM:
    case UNIT_MM2: return {720.0 / 25.4, 1, "mm"};
    case UNIT_DOT: return {1.0, 0, "dt"};
    case UNIT_PERCENT: return {1.0, 0, "%"};
    case UNIT_POINT: return {10.0, 1, "pt"};
    case UNIT_CPI: return {10.0, 1, "cpi"};
    // An unknown unit counts in plain LP, without decimals or suffix.
    default: return {1.0, 0, ""};
    }
}

double StepsPerUnit(int decimals) { return std::pow(10.0, decimals); }

// Rounds to the nearest whole number, within the int range.
int RoundToInt(double v) {
    if (!(v == v)) return 0;  // NaN
    // The limits are tested before the conversion, because a double outside the int range has no
    // defined int value. Infinities end here too; halves are rounded away from zero, so -2.5 gives
    // -3.
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(std::lround(v));
}

// One character of a number in single-byte or double-byte form: '0'-'9',
// '.', '-', '+' (0 for anything else); advances pos.
char NumberChar(std::string_view s, size_t& pos) {
    size_t len = plat::sjis::CharLength(s, pos);
    char c = 0;
    if (len == 1) {
        c = s[pos];
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+')) c = 0;
    } else if (len == 2) {
        unsigned char a = static_cast<unsigned char>(s[pos]), b = static_cast<unsigned char>(s[pos + 1]);
        // The double-byte digits are consecutive codes: 0x82 0x52 is three past 0x4F and gives
        // '3'.
        if (a == 0x82 && b >= 0x4F && b <= 0x58)
            c = static_cast<char>('0' + (b - 0x4F));
        else if (a == 0x81 && b == 0x44)
            c = '.';
        else if (a == 0x81 && (b == 0x7C || b == 0x5D))
            c = '-';
        else if (a == 0x81 && b == 0x7B)
            c = '+';
    }
    // The position moves only past a character that was recognised, so the caller can still look
    // at the one that was not.
    if (c != 0) pos += len;
    return c;
}

bool IsBlankAt(std::string_view s, size_t pos, size_t& len) {
    len = plat::sjis::CharLength(s, pos);
    if (len == 1) return s[pos] == ' ' || s[pos] == '\t';
    return len == 2 && static_cast<unsigned char>(s[pos]) == 0x81 &&
           static_cast<unsigned char>(s[pos + 1]) == 0x40;
}

size_t SkipBlanks(std::string_view s, size_t pos) {
    size_t len;
    while (pos < s.size() && IsBlankAt(s, pos, len)) pos += len;
    return pos;
}

// Reads a number at pos; false when no digit was found. The integer part
// stops growing at 1e10 and the fraction after nine digits, so no text
// overflows; the result is clamped to 1e9.
bool ParseNumber(std::string_view s, size_t& pos, double& out) {
    // The caller's pos is written only on success, so a failed read leaves it in place. A sign
    // counts only before the first digit or point: "1-2" reads as 1 and stops at the minus.
    size_t p = SkipBlanks(s, pos);
    size_t q = p;
    char c = NumberChar(s, q);
    bool negative = c == '-';
    if (c == '-' || c == '+') p = q;
    bool digits = false, point = false;
    double value = 0, scale = 1;
    int fraction = 0;
    while (p < s.size()) {
        q = p;
        c = NumberChar(s, q);
        if (c >= '0' && c <= '9') {
            digits = true;
            if (!point) {
                if (value < 1e10) value = value * 10 + (c - '0');
            } else if (fraction < 9) {
                scale /= 10;
                // For "1.25" the scale goes to 0.1 and then 0.01, so the value grows from 1 to 1.2
                // to 1.25.
                value += (c - '0') * scale;
                ++fraction;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        p = q;
    }
    // ".5" and "5." both pass, while a lone sign or point is no number.
    if (!digits) return false;
    if (value > 1e9) value = 1e9;
    out = negative ? -value : value;
    pos = p;
    return true;
}

}  // namespace

float LPtoUNIT(int unit, int lp) { return static_cast<float>(lp / Info(unit).lpPerUnit); }

// The result is a whole LP, so a round trip can shift the value slightly: 10 mm is 283.46 LP and
// becomes 283, which is 9.98 mm and still shows as 10.0.
int UNITtoLP(int unit, float value) { return RoundToInt(static_cast<double>(value) * Info(unit).lpPerUnit); }

float DATAtoUNIT(int unit, int data) { return static_cast<float>(data / StepsPerUnit(Info(unit).decimals)); }

int UNITtoDATA(int unit, float value) {
    return RoundToInt(static_cast<double>(value) * StepsPerUnit(Info(unit).decimals));
}

CString UNITftostr(int unit, float value) {
    // Written from the whole steps, so that the text is exactly the value the
    // unit shows and reads back to the same steps.
    int decimals = Info(unit).decimals;
    long long steps = UNITtoDATA(unit, value);
    bool negative = steps < 0;
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(steps) : steps;
    std::string digits = std::to_string(magnitude);
    if (decimals > 0) {
        // At least one digit must stand before the point. For -0.5 mm the steps are -5, so "5" is
        // padded to "05", becomes "0.5" and gets its minus last.
        if (digits.size() <= static_cast<size_t>(decimals))
            digits.insert(0, decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals, 1, '.');
    }
    if (negative) digits.insert(0, 1, '-');
    return CString(digits);
}

// Reads the leading number and ignores what follows it, so "12abc" gives 12. A text without a
// number gives 0 just as "0" does; UNITstrchk tells the two apart.
float UNITstrtof(LPCSTR text) {
    if (text == nullptr) return 0.0f;
    std::string_view s = text;
    size_t pos = 0;
    double value = 0;
    if (!ParseNumber(s, pos, value)) return 0.0f;
    return static_cast<float>(value);
}

BOOL UNITstrchk(int unit, LPCSTR text, float* value) {
    if (text == nullptr) return FALSE;
    std::string_view s = text;
    size_t pos = 0;
    double number = 0;
    if (!ParseNumber(s, pos, number)) return FALSE;
    pos = SkipBlanks(s, pos);
    std::string_view suffix = Info(unit).suffix;
    // The suffix is optional and its case does not matter. For millimetres "12.5 MM" passes, but
    // "12 in" leaves pos at the "i" and is refused below.
    if (!suffix.empty() && s.size() - pos >= suffix.size() &&
        plat::sjis::CompareNoCase(s.substr(pos, suffix.size()), suffix) == 0) {
        pos = SkipBlanks(s, pos + suffix.size());
    }
    if (pos != s.size()) return FALSE;
    if (value != nullptr) *value = static_cast<float>(number);
    return TRUE;
}

CString GetUNITStr(int unit) { return CString(Info(unit).suffix); }

int GetUNITDec(int unit) { return Info(unit).decimals; }

// Tells only whether the two differ at the precision the unit shows, not which is larger. In
// millimetres 283 and 284 LP both come to 100 steps and are equal, while 286 LP gives 101.
int UNITCmp(int unit, int lp1, int lp2) {
    return UNITtoDATA(unit, LPtoUNIT(unit, lp1)) != UNITtoDATA(unit, LPtoUNIT(unit, lp2)) ? 1 : 0;
}

// The same test against a display value, so 283 LP and 10.0 mm count as equal.
int UNITCmpLU(int unit, int lp, float value) {
    return UNITtoDATA(unit, LPtoUNIT(unit, lp)) != UNITtoDATA(unit, value) ? 1 : 0;
}
