// CTime and CTimeSpan, and the kernel's calendar-time calls over SYSTEMTIME
// and FILETIME.
//
// A CTime is a count of seconds since 1970-01-01 00:00:00 UTC; its calendar
// fields (GetYear ... GetSecond, Format) are those of the local time zone.
// A FILETIME counts 100-nanosecond steps since 1601-01-01 00:00:00 UTC.
#pragma once

#include <ctime>

#include "plat/cstring.h"
#include "plat/types.h"

// --- calendar time of the kernel -------------------------------------------------

void GetSystemTime(LPSYSTEMTIME lpSystemTime);  // now, UTC
void GetLocalTime(LPSYSTEMTIME lpSystemTime);   // now, local time
void GetSystemTimeAsFileTime(LPFILETIME lpFileTime);
// FALSE (ERROR_INVALID_PARAMETER) for a field out of range or a date outside
// 1601 to 30827; wDayOfWeek is ignored.
BOOL SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime);
// FALSE (ERROR_INVALID_PARAMETER) for a value above 0x7FFFFFFFFFFFFFFF
// (in September 30828).
BOOL FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime);
// The local time zone's offset applies as it was at that instant (daylight
// saving time of that date, not of today).
BOOL FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime);
BOOL LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime);
// -1, 0 or 1 as the first is earlier than, equal to or later than the second.
LONG CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2);

// --- CTimeSpan ------------------------------------------------------------------------

class CTimeSpan {
public:
    CTimeSpan() = default;
    CTimeSpan(time_t time) : m_timeSpan(time) {}
    CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
        : m_timeSpan(((static_cast<time_t>(lDays) * 24 + nHours) * 60 + nMins) * 60 + nSecs) {}

    // The parts truncate toward zero: a negative span has negative parts.
    LONG GetDays() const { return static_cast<LONG>(m_timeSpan / (24 * 3600)); }
    LONG GetTotalHours() const { return static_cast<LONG>(m_timeSpan / 3600); }
    int GetHours() const { return static_cast<int>(GetTotalHours() - GetDays() * 24); }
    LONG GetTotalMinutes() const { return static_cast<LONG>(m_timeSpan / 60); }
    int GetMinutes() const { return static_cast<int>(GetTotalMinutes() - GetTotalHours() * 60); }
    time_t GetTotalSeconds() const { return m_timeSpan; }
    int GetSeconds() const {
        return static_cast<int>(m_timeSpan - static_cast<time_t>(GetTotalMinutes()) * 60);
    }

    // %D days, %H hours (00-23), %M minutes (00-59), %S seconds (00-59), %%.
    CString Format(const char* pFormat) const;
    CString Format(UINT nFormatID) const;

    CTimeSpan operator-(CTimeSpan timeSpan) const { return CTimeSpan(m_timeSpan - timeSpan.m_timeSpan); }
    CTimeSpan operator+(CTimeSpan timeSpan) const { return CTimeSpan(m_timeSpan + timeSpan.m_timeSpan); }
    CTimeSpan operator-() const { return CTimeSpan(-m_timeSpan); }
    const CTimeSpan& operator+=(CTimeSpan timeSpan) {
        m_timeSpan += timeSpan.m_timeSpan;
        return *this;
    }
    const CTimeSpan& operator-=(CTimeSpan timeSpan) {
        m_timeSpan -= timeSpan.m_timeSpan;
        return *this;
    }
    bool operator==(CTimeSpan timeSpan) const { return m_timeSpan == timeSpan.m_timeSpan; }
    bool operator!=(CTimeSpan timeSpan) const { return m_timeSpan != timeSpan.m_timeSpan; }
    bool operator<(CTimeSpan timeSpan) const { return m_timeSpan < timeSpan.m_timeSpan; }
    bool operator>(CTimeSpan timeSpan) const { return m_timeSpan > timeSpan.m_timeSpan; }
    bool operator<=(CTimeSpan timeSpan) const { return m_timeSpan <= timeSpan.m_timeSpan; }
    bool operator>=(CTimeSpan timeSpan) const { return m_timeSpan >= timeSpan.m_timeSpan; }

private:
    time_t m_timeSpan = 0;
};

// --- CTime ------------------------------------------------------------------------------

class CTime {
public:
    static CTime GetCurrentTime();

    CTime() = default;
    CTime(time_t time) : m_time(time) {}
    // A local date and time. Fields out of range carry over as the C library's
    // mktime carries them (day 32 of January is February 1); nDST -1 lets the
    // time zone decide whether daylight saving time applies.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
    // A DOS date and time (FAT directory entry), local time.
    CTime(WORD wDosDate, WORD wDosTime, int nDST = -1);
    // A local SYSTEMTIME (as GetLocalTime gives); milliseconds are dropped.
    CTime(const SYSTEMTIME& sysTime, int nDST = -1);
    // A FILETIME (UTC); the instant is kept exactly, to the second.
    CTime(const FILETIME& fileTime, int nDST = -1);

    time_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;      // 1-12
    int GetDay() const;        // 1-31
    int GetHour() const;       // 0-23
    int GetMinute() const;     // 0-59
    int GetSecond() const;     // 0-60
    int GetDayOfWeek() const;  // 1 Sunday ... 7 Saturday

    // Broken-down time, filled into *ptm (a per-thread buffer when ptm is null).
    struct tm* GetGmtTm(struct tm* ptm = nullptr) const;
    struct tm* GetLocalTm(struct tm* ptm = nullptr) const;
    // The local date and time as a SYSTEMTIME (milliseconds 0).
    BOOL GetAsSystemTime(SYSTEMTIME& timeDest) const;

    // strftime conversions of the local (Format) or UTC (FormatGmt) time, with
    // the C locale's names, so the text is the same on every machine. A '#'
    // after '%' drops leading zeros (%#d, %#m, ...); %c is "%m/%d/%y %H:%M:%S"
    // and %x "%m/%d/%y".
    CString Format(const char* pFormat) const;
    CString FormatGmt(const char* pFormat) const;
    CString Format(UINT nFormatID) const;
    CString FormatGmt(UINT nFormatID) const;

    CTimeSpan operator-(CTime time) const { return CTimeSpan(m_time - time.m_time); }
    CTime operator-(CTimeSpan timeSpan) const { return CTime(m_time - timeSpan.GetTotalSeconds()); }
    CTime operator+(CTimeSpan timeSpan) const { return CTime(m_time + timeSpan.GetTotalSeconds()); }
    const CTime& operator+=(CTimeSpan timeSpan) {
        m_time += timeSpan.GetTotalSeconds();
        return *this;
    }
    const CTime& operator-=(CTimeSpan timeSpan) {
        m_time -= timeSpan.GetTotalSeconds();
        return *this;
    }
    bool operator==(CTime time) const { return m_time == time.m_time; }
    bool operator!=(CTime time) const { return m_time != time.m_time; }
    bool operator<(CTime time) const { return m_time < time.m_time; }
    bool operator>(CTime time) const { return m_time > time.m_time; }
    bool operator<=(CTime time) const { return m_time <= time.m_time; }
    bool operator>=(CTime time) const { return m_time >= time.m_time; }

private:
    time_t m_time = 0;
};

namespace plat {
// Seconds since 1970 (UTC) of a FILETIME, rounded down; and back.
time_t FileTimeToUnix(const FILETIME& ft);
FILETIME UnixToFileTime(time_t t);
}  // namespace plat
