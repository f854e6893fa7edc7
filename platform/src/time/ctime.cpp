// CTime, CTimeSpan and the kernel's calendar-time calls.
#include "plat/ctime.h"

#include <locale.h>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <string>

namespace {

using namespace std::chrono;

// Calendar time is handled here in two forms: FILETIME, a count of 100 ns ticks from 1601, and the
// time_t held by CTime, in seconds from 1970. The kernel calls join a FILETIME into one 64-bit
// count, do their arithmetic on it and split it again, with the C library supplying the local
// offset. CTime stores just the instant and breaks it down into local or UTC fields when asked, so
// its getters follow the time zone in force at the call. Formatting passes those fields to
// FormatFields, which expands one conversion at a time in a fixed C locale.
constexpr int64_t kTicksPerSecond = 10'000'000;             // FILETIME: 100 ns
constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;  // 134774 days
constexpr uint64_t kMaxFileTime = 0x7FFFFFFFFFFFFFFFull;    // the kernel's limit
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;

uint64_t Ticks(const FILETIME& ft) {
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    return (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

FILETIME FromTicks(uint64_t ticks) {
    return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

void InvalidParameter() { SetLastError(ERROR_INVALID_PARAMETER); }

// Offset of local time from UTC, in seconds, at the instant t.
long LocalOffsetAt(time_t t) {
    struct tm local;
    if (localtime_r(&t, &local) == nullptr) return 0;
    // Positive east of Greenwich and with summer time included: 32400 for Tokyo. Callers add it to
    // UTC to get local time.
    return local.tm_gmtoff;
}

// Local time fields of t; all zero when t lies outside what the C library
// can break down.
struct tm LocalFields(time_t t) {
    struct tm result {};
    if (localtime_r(&t, &result) == nullptr) result = tm{};
    return result;
}

// Calendar fields of a FILETIME tick count (UTC or local, as given).
bool TicksToSystemTime(uint64_t ticks, SYSTEMTIME& st) {
    if (ticks > kMaxFileTime) return false;
    // Negative for instants before 1970, which the steps below have to allow for.
    int64_t unixSeconds = static_cast<int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970;
    int64_t ms = static_cast<int64_t>(ticks % kTicksPerSecond) / 10'000;
    sys_seconds instant{std::chrono::seconds(unixSeconds)};
    // floor, not a plain cast, which would round towards zero: one second before 1970 must fall on
    // 31 December 1969 at 23:59:59, not on 1 January with a negative time of day.
    sys_days day = floor<days>(instant);
    year_month_day ymd{day};
    hh_mm_ss<std::chrono::seconds> hms{instant - day};
    // Every tick count up to the limit lies in 1601 to 30828.
    st.wYear = static_cast<WORD>(static_cast<int>(ymd.year()));
    st.wMonth = static_cast<WORD>(static_cast<unsigned>(ymd.month()));
    st.wDay = static_cast<WORD>(static_cast<unsigned>(ymd.day()));
    // c_encoding counts from Sunday as 0, as wDayOfWeek does.
    st.wDayOfWeek = static_cast<WORD>(weekday{day}.c_encoding());
    st.wHour = static_cast<WORD>(hms.hours().count());
    st.wMinute = static_cast<WORD>(hms.minutes().count());
    st.wSecond = static_cast<WORD>(hms.seconds().count());
    st.wMilliseconds = static_cast<WORD>(ms);
    return true;
}

// FILETIME of a point in time read from the system clock.
uint64_t NowTicks() {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    // The shift to 1601 is made in whole seconds before scaling; the nanoseconds then add at most
    // 9,999,999 ticks.
    return static_cast<uint64_t>(ts.tv_sec + kSecondsFrom1601To1970) * kTicksPerSecond +
           static_cast<uint64_t>(ts.tv_nsec / 100);
}

}  // namespace

// --- conversions shared with the file layer -------------------------------------------

namespace plat {

time_t FileTimeToUnix(const FILETIME& ft) {
    // The division is done while the count still starts at 1601, so a fraction of a second is
    // dropped towards the past, before 1970 as well as after.
    return static_cast<time_t>(Ticks(ft) / kTicksPerSecond) - kSecondsFrom1601To1970;
}

FILETIME UnixToFileTime(time_t t) {
    int64_t since1601 = static_cast<int64_t>(t) + kSecondsFrom1601To1970;
    // A FILETIME cannot express instants before 1601; they become zero.
    if (since1601 < 0) return FILETIME{0, 0};
    return FromTicks(static_cast<uint64_t>(since1601) * kTicksPerSecond);
}

}  // namespace plat

// --- kernel calls -----------------------------------------------------------------------

void GetSystemTimeAsFileTime(LPFILETIME lpFileTime) {
    if (lpFileTime != nullptr) *lpFileTime = FromTicks(NowTicks());
}

void GetSystemTime(LPSYSTEMTIME lpSystemTime) {
    if (lpSystemTime == nullptr) return;
    TicksToSystemTime(NowTicks(), *lpSystemTime);
}

void GetLocalTime(LPSYSTEMTIME lpSystemTime) {
    if (lpSystemTime == nullptr) return;
    FILETIME utc = FromTicks(NowTicks());
    FILETIME local;
    // Where the shift would leave the FILETIME range, the UTC reading is given instead.
    if (!FileTimeToLocalFileTime(&utc, &local)) local = utc;
    TicksToSystemTime(Ticks(local), *lpSystemTime);
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime) {
    if (lpSystemTime == nullptr || lpFileTime == nullptr) {
        InvalidParameter();
        return FALSE;
    }
    const SYSTEMTIME& st = *lpSystemTime;
    year_month_day ymd{year{st.wYear}, month{st.wMonth}, day{st.wDay}};
    // ok() looks at the date as a whole, so 30 February fails, and 29 February passes only in leap
    // years. wDayOfWeek is not looked at. The year limit stops short of 30828, the year in which
    // the tick count runs out.
    if (!ymd.ok() || st.wYear < kFirstYear || st.wYear > kLastYear || st.wHour > 23 || st.wMinute > 59 ||
        st.wSecond > 59 || st.wMilliseconds > 999) {
        InvalidParameter();
        return FALSE;
    }
    int64_t daysSince1970 = sys_days{ymd}.time_since_epoch().count();
    // The fields are taken as they stand, with no time zone applied, so a local SYSTEMTIME gives a
    // local FILETIME.
    int64_t unixSeconds = daysSince1970 * 86400 + st.wHour * 3600 + st.wMinute * 60 + st.wSecond;
    uint64_t ticks = static_cast<uint64_t>(unixSeconds + kSecondsFrom1601To1970) * kTicksPerSecond +
                     static_cast<uint64_t>(st.wMilliseconds) * 10'000;
    *lpFileTime = FromTicks(ticks);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime) {
    if (lpFileTime == nullptr || lpSystemTime == nullptr) {
        InvalidParameter();
        return FALSE;
    }
    SYSTEMTIME st;
    if (!TicksToSystemTime(Ticks(*lpFileTime), st)) {
        InvalidParameter();
        return FALSE;
    }
    *lpSystemTime = st;
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime) {
    if (lpFileTime == nullptr || lpLocalFileTime == nullptr) {
        InvalidParameter();
        return FALSE;
    }
    uint64_t ticks = Ticks(*lpFileTime);
    // The offset is the one in force at the given instant, not today's, so a summer date read in
    // winter keeps its summer offset. For Tokyo the shift is 32400 s, or 324,000,000,000 ticks.
    int64_t shift = static_cast<int64_t>(LocalOffsetAt(plat::FileTimeToUnix(*lpFileTime))) * kTicksPerSecond;
    // Tested before adding, because the unsigned sum would wrap: a zone west of Greenwich could
    // pull the first hours of 1601 below zero, and one to the east could push the count past the
    // limit.
    if ((shift < 0 && ticks < static_cast<uint64_t>(-shift)) ||
        (shift > 0 && ticks > kMaxFileTime - static_cast<uint64_t>(shift))) {
        InvalidParameter();
        return FALSE;
    }
    *lpLocalFileTime = FromTicks(ticks + static_cast<uint64_t>(shift));
    return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime) {
    if (lpLocalFileTime == nullptr || lpFileTime == nullptr) {
        InvalidParameter();
        return FALSE;
    }
    // The offset depends on the instant we are looking for: guess with the
    // offset at the local reading taken as UTC, then correct once with the
    // offset at the guess (this settles every zone whose offset changes by
    // less than a day).
    uint64_t ticks = Ticks(*lpLocalFileTime);
    time_t localSeconds = plat::FileTimeToUnix(*lpLocalFileTime);
    long offset = LocalOffsetAt(localSeconds);
    // On the morning New York's clocks go forward, a local reading of 05:00 taken as UTC still has
    // offset -5 h. The guess is then 10:00 UTC, where the offset is -4 h, and the result becomes
    // 09:00 UTC.
    long offsetAtGuess = LocalOffsetAt(localSeconds - offset);
    if (offsetAtGuess != offset) offset = offsetAtGuess;
    // The sign is turned round, since going from local time to UTC takes the offset away.
    int64_t shift = -static_cast<int64_t>(offset) * kTicksPerSecond;
    if ((shift < 0 && ticks < static_cast<uint64_t>(-shift)) ||
        (shift > 0 && ticks > kMaxFileTime - static_cast<uint64_t>(shift))) {
        InvalidParameter();
        return FALSE;
    }
    *lpFileTime = FromTicks(ticks + static_cast<uint64_t>(shift));
    return TRUE;
}

LONG CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2) {
    // A null pointer compares as tick 0, the start of 1601.
    uint64_t a = lpFileTime1 != nullptr ? Ticks(*lpFileTime1) : 0;
    uint64_t b = lpFileTime2 != nullptr ? Ticks(*lpFileTime2) : 0;
    return a < b ? -1 : (a > b ? 1 : 0);
}

// --- formatting -------------------------------------------------------------------------

namespace {

locale_t CLocale() {
    // Made once and kept for the whole run. With a locale of its own, the output does not change
    // when the program calls setlocale.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

std::string StrftimeOne(const char* conv, const struct tm& fields) {
    char buf[256];
    // strftime_l returns 0 when the result is empty or does not fit; both give an empty string.
    size_t n = strftime_l(buf, sizeof buf, conv, &fields, CLocale());
    return std::string(buf, n);
}

bool IsNumericConversion(char c) {
    switch (c) {
    case 'd':
    case 'H':
    case 'I':
    case 'j':
    case 'm':
    case 'M':
    case 'S':
    case 'U':
    case 'w':
    case 'W':
    case 'y':
    case 'Y': return true;
    default: return false;
    }
}

// Expands a format the way the system's C runtime does, on fixed C-locale
// names. Bytes other than conversions are copied as they are, so Shift-JIS
// text in the format passes unchanged (no Shift-JIS byte is a '%').
std::string FormatFields(const char* format, const struct tm& fields) {
    std::string out;
    if (format == nullptr) return out;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (p[1] == '\0') {
            out += '%';
            break;
        }
        // '#' asks for the alternate form: long dates for %c and %x, no leading zeros for numbers.
        // p moves onto the '#', so the conversion letter is again the next byte.
        bool alternate = p[1] == '#';
        if (alternate) {
            ++p;
            if (p[1] == '\0') break;
        }
        char c = *++p;
        std::string piece;
        if (c == 'c') {
            // %c and %x are spelled out here because the C library's own C-locale forms differ
            // from these.
            piece = StrftimeOne(alternate ? "%A, %B %d, %Y %H:%M:%S" : "%m/%d/%y %H:%M:%S", fields);
        } else if (c == 'x') {
            piece = StrftimeOne(alternate ? "%A, %B %d, %Y" : "%m/%d/%y", fields);
        } else {
            const char conv[3] = {'%', c, '\0'};
            piece = StrftimeOne(conv, fields);
            if (alternate && IsNumericConversion(c)) {
                size_t zeros = piece.find_first_not_of('0');
                // A piece made of zeros alone keeps its last one: with %#H, "05" becomes "5" and
                // midnight's "00" becomes "0".
                if (zeros == std::string::npos) zeros = piece.empty() ? 0 : piece.size() - 1;
                piece.erase(0, zeros);
            }
        }
        out += piece;
    }
    return out;
}

// The length is passed on, so the text is not measured again by its terminator.
CString ToCString(const std::string& s) { return CString(s.data(), static_cast<int>(s.size())); }

CString LoadFormat(UINT nFormatID) {
    CString format;
    format.LoadString(nFormatID);
    return format;
}

}  // namespace

// --- CTimeSpan ----------------------------------------------------------------------------

CString CTimeSpan::Format(const char* pFormat) const {
    std::string out;
    if (pFormat == nullptr) return CString();
    char buf[32];
    for (const char* p = pFormat; *p != '\0'; ++p) {
        // A '%' at the very end has no letter after it and is copied as it is.
        if (*p != '%' || p[1] == '\0') {
            out += *p;
            continue;
        }
        switch (*++p) {
        case 'D': snprintf(buf, sizeof buf, "%ld", static_cast<long>(GetDays())); break;
        case 'H': snprintf(buf, sizeof buf, "%02d", GetHours()); break;
        case 'M': snprintf(buf, sizeof buf, "%02d", GetMinutes()); break;
        case 'S': snprintf(buf, sizeof buf, "%02d", GetSeconds()); break;
        case '%': snprintf(buf, sizeof buf, "%%"); break;
        // An unknown letter is kept together with its '%', so %Y comes out as %Y.
        default: snprintf(buf, sizeof buf, "%%%c", *p); break;
        }
        out += buf;
    }
    return ToCString(out);
}

// The loaded string is a temporary that lives until the full expression ends, so its pointer holds
// during the call.
CString CTimeSpan::Format(UINT nFormatID) const { return Format(LoadFormat(nFormatID).c_str()); }

// --- CTime ----------------------------------------------------------------------------------

CTime CTime::GetCurrentTime() { return CTime(::time(nullptr)); }

// The fields are local time, with month and day counted from 1. mktime carries values out of
// range, so 32 January becomes 1 February, and it gives -1 for a time it cannot express. A
// negative nDST leaves the choice of summer time to the library.
CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
    struct tm fields {};
    fields.tm_year = nYear - 1900;
    fields.tm_mon = nMonth - 1;
    fields.tm_mday = nDay;
    fields.tm_hour = nHour;
    fields.tm_min = nMin;
    fields.tm_sec = nSec;
    fields.tm_isdst = nDST;
    m_time = mktime(&fields);
}

// The date packs years since 1980, month and day into 7, 4 and 5 bits: 0x5921 is 44, 9 and 1, or 1
// September 2024. The time packs hours, minutes and two-second steps into 5, 6 and 5 bits: 0x6DAF
// is 13, 45 and 15, or 13:45:30.
CTime::CTime(WORD wDosDate, WORD wDosTime, int nDST)
    : CTime((wDosDate >> 9) + 1980, (wDosDate >> 5) & 0x0F, wDosDate & 0x1F, wDosTime >> 11,
            (wDosTime >> 5) & 0x3F, (wDosTime & 0x1F) * 2, nDST) {}

// The fields are read as local time, and the milliseconds are dropped.
CTime::CTime(const SYSTEMTIME& sysTime, int nDST)
    : CTime(sysTime.wYear, sysTime.wMonth, sysTime.wDay, sysTime.wHour, sysTime.wMinute, sysTime.wSecond,
            nDST) {}

// A FILETIME is taken as UTC, so nDST has nothing to decide. Fractions of a second are lost.
CTime::CTime(const FILETIME& fileTime, int /*nDST*/) : m_time(plat::FileTimeToUnix(fileTime)) {}

// Where the time cannot be broken down, the fields are zero, so the year reads 1900, the month 1
// and the day 0.
int CTime::GetYear() const { return LocalFields(m_time).tm_year + 1900; }
int CTime::GetMonth() const { return LocalFields(m_time).tm_mon + 1; }
int CTime::GetDay() const { return LocalFields(m_time).tm_mday; }
int CTime::GetHour() const { return LocalFields(m_time).tm_hour; }
int CTime::GetMinute() const { return LocalFields(m_time).tm_min; }
int CTime::GetSecond() const { return LocalFields(m_time).tm_sec; }
// Counts from Sunday as 1, unlike tm_wday and wDayOfWeek, which start at 0.
int CTime::GetDayOfWeek() const { return LocalFields(m_time).tm_wday + 1; }

struct tm* CTime::GetGmtTm(struct tm* ptm) const {
    // One buffer per thread serves callers that pass null. The next such call on the thread
    // overwrites it, and so does FormatGmt, so a pointer kept longer needs a buffer of the
    // caller's own.
    thread_local struct tm buffer;
    if (ptm == nullptr) ptm = &buffer;
    if (gmtime_r(&m_time, ptm) == nullptr) *ptm = tm{};
    return ptm;
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const {
    // Separate from the buffer of GetGmtTm, so a local and a UTC result can be held side by side.
    // Format overwrites this one.
    thread_local struct tm buffer;
    if (ptm == nullptr) ptm = &buffer;
    *ptm = LocalFields(m_time);
    return ptm;
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& timeDest) const {
    struct tm fields;
    // Both tests come before the first write, so timeDest is unchanged on failure. The fields are
    // local time, and the year must lie in the range SystemTimeToFileTime accepts.
    if (localtime_r(&m_time, &fields) == nullptr) return FALSE;
    int year = fields.tm_year + 1900;
    if (year < kFirstYear || year > kLastYear) return FALSE;
    timeDest.wYear = static_cast<WORD>(year);
    timeDest.wMonth = static_cast<WORD>(fields.tm_mon + 1);
    timeDest.wDayOfWeek = static_cast<WORD>(fields.tm_wday);
    timeDest.wDay = static_cast<WORD>(fields.tm_mday);
    timeDest.wHour = static_cast<WORD>(fields.tm_hour);
    timeDest.wMinute = static_cast<WORD>(fields.tm_min);
    timeDest.wSecond = static_cast<WORD>(fields.tm_sec);
    timeDest.wMilliseconds = 0;
    return TRUE;
}

CString CTime::Format(const char* pFormat) const { return ToCString(FormatFields(pFormat, *GetLocalTm())); }

CString CTime::FormatGmt(const char* pFormat) const { return ToCString(FormatFields(pFormat, *GetGmtTm())); }

CString CTime::Format(UINT nFormatID) const { return Format(LoadFormat(nFormatID).c_str()); }

CString CTime::FormatGmt(UINT nFormatID) const { return FormatGmt(LoadFormat(nFormatID).c_str()); }
