#include "datepicture.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "plat/sjis.h"

namespace qivps {
namespace {

struct Era {
    int since;  // yyyymmdd of its first day
    const char* name;
    const char* initial;
};

// The eras of the modern calendar, newest first; a date before the first
// of them counts in the oldest.
constexpr Era kEras[] = {
    {20190501, "令和", "R"}, {19890108, "平成", "H"}, {19261225, "昭和", "S"},
    {19120730, "大正", "T"}, {18680125, "明治", "M"},
};

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
constexpr const char* kJapaneseDays[] = {"日", "月", "火", "水", "木", "金", "土"};

std::string Digits(int value, int width, bool suppress) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    std::string s(text);
    if (suppress && s.size() > 1 && s[0] == '0') s[0] = ' ';
    return s;
}

const Era& EraOf(const std::tm& day) {
    const int key = (day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
    for (const Era& e : kEras)
        if (key >= e.since) return e;
    return kEras[std::size(kEras) - 1];
}

// The text of the picture part at the start of `rest`, and its length in
// the picture; 0 when no part starts there.
size_t Part(std::string_view rest, const std::tm& day, bool suppress, std::string& out) {
    const int year = day.tm_year + 1900;
    const int month = day.tm_mon >= 0 && day.tm_mon < 12 ? day.tm_mon : 0;
    const int weekday = day.tm_wday >= 0 && day.tm_wday < 7 ? day.tm_wday : 0;
    auto starts = [rest](const char* part) { return rest.substr(0, std::strlen(part)) == part; };
    if (starts("YYYY")) return out = Digits(year, 4, false), 4;
    if (starts("YY")) return out = Digits(year % 100, 2, false), 2;
    if (starts("MMMM")) return out = kMonths[month], 4;
    if (starts("MMM")) return out = std::string(kMonths[month], 3), 3;
    if (starts("MM")) return out = Digits(month + 1, 2, suppress), 2;
    if (starts("DD")) return out = Digits(day.tm_mday, 2, suppress), 2;
    if (starts("GGGG")) return out = plat::sjis::FromUtf8Lossy(EraOf(day).name), 4;
    if (starts("G")) return out = EraOf(day).initial, 1;
    if (starts("ZZ")) return out = Digits(year - EraOf(day).since / 10000 + 1, 2, suppress), 2;
    if (starts("SS")) return out = plat::sjis::FromUtf8Lossy(kJapaneseDays[weekday]), 2;
    if (starts("WWWW")) return out = kDays[weekday], 4;
    if (starts("WWW")) return out = std::string(kDays[weekday], 3), 3;
    return 0;
}

}  // namespace

std::string FormatDatePicture(const std::string& picture, const std::tm& day, bool zeroSuppress) {
    std::string out;
    for (size_t i = 0; i < picture.size();) {
        std::string part;
        if (const size_t n = Part(std::string_view(picture).substr(i), day, zeroSuppress, part)) {
            out += part;
            i += n;
            continue;
        }
        // A double-byte character is copied whole: its second byte may be a
        // letter of a part.
        const size_t n = plat::sjis::CharLength(picture, i);
        out.append(picture, i, n ? n : 1);
        i += n ? n : 1;
    }
    return out;
}

}  // namespace qivps
