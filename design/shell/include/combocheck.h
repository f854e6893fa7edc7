// The checks of what is typed into the format bar's size and line boxes and
// the standard bar's zoom box. Numbers are read with a '.' decimal point
// whatever the locale, as the boxes show them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace combocheck {

// The decimal number at the start of a text as strtod reads it, with a '.'
// decimal point; false (value 0) when the text starts with none.
bool ReadDecimal(std::string_view text, double& value);

// A font size in points from 3 to 300 with at most one decimal digit that
// is not zero (10.50 passes, 10.55 does not); a chosen list row skips the
// decimal test.
std::optional<double> FontSize(std::string_view trimmed, bool checkDecimals = true);

// A typed line width: "1.5", "1.5pt", "1.5 PT"; the width in 1/720 inch
// truncated toward zero, at least 3 in the restricted mode, else 1, at
// most 200. The text is upper-cased by the caller.
struct LineWidth {
    int width;
    double points;
};
std::optional<LineWidth> LineWidthOf(std::string_view upperTrimmed, bool restricted);
// "%.1f pt" of a width in points.
std::string LineWidthText(double points);

// A zoom percent from 30 to 500, optionally followed by "%", with or
// without blanks before it.
std::optional<int> Zoom(std::string_view trimmed);

}  // namespace combocheck
