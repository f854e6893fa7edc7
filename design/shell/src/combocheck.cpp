// The checks of the size, line and zoom boxes.
#include "combocheck.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace combocheck {

namespace {

// The decimal number at the start of text as strtod reads it, but always
// with '.' as the decimal point; the length read, 0 when there is none.
size_t ReadNumber(std::string_view text, double& value) {
    size_t start = (!text.empty() && text[0] == '+') ? 1 : 0;
    if (start && text.size() > 1 && text[1] == '-') return 0;
    const char* first = text.data() + start;
    auto [end, ec] = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc()) {
        value = 0;
        return 0;
    }
    return static_cast<size_t>(end - text.data());
}

// The whole number at the start of text as strtol reads it (base 10).
size_t ReadWhole(std::string_view text, long& value) {
    size_t start = (!text.empty() && text[0] == '+') ? 1 : 0;
    if (start && text.size() > 1 && text[1] == '-') return 0;
    auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), value, 10);
    if (ec != std::errc()) {
        value = 0;
        return 0;
    }
    return static_cast<size_t>(end - text.data());
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// True when the digits after the first one behind the decimal point are all zero.
bool OneDecimalAtMost(std::string_view number) {
    size_t dot = number.find('.');
    if (dot == std::string_view::npos) return true;
    for (size_t i = dot + 2; i < number.size(); ++i) {
        char c = number[i];
        if (c < '0' || c > '9') break;
        if (c != '0') return false;
    }
    return true;
}

}  // namespace

bool ReadDecimal(std::string_view text, double& value) { return ReadNumber(text, value) != 0; }

std::optional<double> FontSize(std::string_view trimmed, bool checkDecimals) {
    double v = 0;
    size_t n = ReadNumber(trimmed, v);
    if (n == 0 || n != trimmed.size()) return std::nullopt;
    if (!(v >= 3.0 && v <= 300.0)) return std::nullopt;
    if (checkDecimals && !OneDecimalAtMost(trimmed.substr(0, n))) return std::nullopt;
    return v;
}

std::optional<LineWidth> LineWidthOf(std::string_view upperTrimmed, bool restricted) {
    double v = 0;
    size_t n = ReadNumber(upperTrimmed, v);
    if (n == 0) return std::nullopt;
    std::string_view rest = TrimBlanks(upperTrimmed.substr(n));
    if (!rest.empty() && rest != "PT") return std::nullopt;
    if (!OneDecimalAtMost(upperTrimmed.substr(0, n))) return std::nullopt;
    double w = std::trunc(v * 10.0);
    if (!(w >= (restricted ? 3.0 : 1.0) && w <= 200.0)) return std::nullopt;
    return LineWidth{static_cast<int>(w), v};
}

std::string LineWidthText(double points) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f pt", points);
    // The system's printf follows the C locale; a ',' never reaches the box.
    for (char* p = buffer; *p; ++p)
        if (*p == ',') *p = '.';
    return buffer;
}

std::optional<int> Zoom(std::string_view trimmed) {
    long n = 0;
    size_t len = ReadWhole(trimmed, n);
    if (len == 0) return std::nullopt;
    // The box shows "100 %" once the focus leaves: blanks before the sign pass.
    std::string_view rest = TrimBlanks(trimmed.substr(len));
    if (!rest.empty() && rest != "%") return std::nullopt;
    if (n < 30 || n > 500) return std::nullopt;
    return static_cast<int>(n);
}

}  // namespace combocheck
