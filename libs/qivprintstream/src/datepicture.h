// The text a date item prints: the date of the print job written by the
// item's date picture, the format string the designer keeps for it (for
// example "YY/MM/DD" or "GGGG ZZ年MM月DD日(SS)").
#pragma once

#include <ctime>
#include <string>

namespace qivps {

// Writes `day` by `picture` (Shift-JIS). The picture's parts: YYYY and YY
// the year, MMMM, MMM and MM the month (name, short name, number), DD the
// day, GGGG and G the Japanese era (name, initial), ZZ the year of the era,
// SS the day of the week in Japanese, WWWW and WWW in English; everything
// else is copied. With `zeroSuppress` the leading zero of a month, a day
// and an era year prints as a blank.
std::string FormatDatePicture(const std::string& picture, const std::tm& day, bool zeroSuppress);

// The date attribute's zero suppression bit.
constexpr unsigned short kDateZeroSuppress = 0x8000;

}  // namespace qivps
