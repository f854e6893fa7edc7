// CTime, CTimeSpan and the calendar-time calls, under fixed time zones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "plat/ctime.h"

namespace {

// Runs each test under a given time zone and restores the old one after.
class TimeZoneTest : public ::testing::Test {
protected:
    // Saves the zone the process started with, then switches to a fixed one, so that expected
    // local times don't depend on the machine.
    void SetUp() override {
        const char* old = std::getenv("TZ");
        // An unset TZ and an empty one mean different things to the C library, so the flag records
        // which it was and TearDown can unset the variable instead of setting it to "".
        hadZone = old != nullptr;
        // The text is copied because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (hadZone) oldZone = old;
        // POSIX writes the sign the other way round: "JST-9" is nine hours ahead of UTC, with no
        // daylight saving.
        UseZone("JST-9");
    }
    void TearDown() override {
        if (hadZone) {
            setenv("TZ", oldZone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library has to be told to read TZ again; without this the next test could still
        // run under the zone set here.
        tzset();
    }
    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    bool hadZone = false;
    std::string oldZone;
};

// Joins the two halves into one count of 100-nanosecond ticks. The high half is widened before the
// shift, since shifting a 32-bit value by 32 is undefined. High 1 and low 0 give 0x100000000.
uint64_t Ticks(const FILETIME& ft) {
    return (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}
// The inverse of Ticks. The low half comes first in the structure, and the cast to DWORD drops the
// upper 32 bits.
FILETIME FromTicks(uint64_t t) { return FILETIME{static_cast<DWORD>(t), static_cast<DWORD>(t >> 32)}; }

// wDayOfWeek stays 0, whatever the date. Tests that need the weekday must take it from a converted
// record, not from this one.
SYSTEMTIME Sys(int y, int mo, int d, int h, int mi, int s, int ms) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(y);
    st.wMonth = static_cast<WORD>(mo);
    st.wDay = static_cast<WORD>(d);
    st.wHour = static_cast<WORD>(h);
    st.wMinute = static_cast<WORD>(mi);
    st.wSecond = static_cast<WORD>(s);
    st.wMilliseconds = static_cast<WORD>(ms);
    return st;
}

// Ticks from 1 January 1601, where FILETIME starts, to 1 January 1970: 11644473600 seconds times
// 10000000.
constexpr uint64_t kTicks1970 = 116444736000000000ull;
constexpr uint64_t kTicksPerHour = 36000000000ull;

}  // namespace

TEST_F(TimeZoneTest, LocalFieldsAndFormat) {
    CTime t(2024, 2, 29, 13, 45, 30);
    EXPECT_EQ(t.GetTime(), 1709181930);  // 04:45:30 UTC
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 2);
    EXPECT_EQ(t.GetDay(), 29);
    EXPECT_EQ(t.GetHour(), 13);
    EXPECT_EQ(t.GetMinute(), 45);
    EXPECT_EQ(t.GetSecond(), 30);
    EXPECT_EQ(t.GetDayOfWeek(), 5);  // Thursday; 1 is Sunday

    struct Case {
        const char* format;
        const char* text;
    };
    // "%#" drops leading zeros, so month 02 prints as 2. %j is the day of the year: 31 days of
    // January plus 29 give 060. A lone "%" at the end is kept. The Shift-JIS row is split into two
    // literals because the digits of "2024" would otherwise be read as part of the \x4E escape.
    const Case cases[] = {
        {"%Y/%m/%d %H:%M:%S", "2024/02/29 13:45:30"},
        {"%#m/%#d %#H:%#M", "2/29 13:45"},
        {"%y%j %I%p", "24060 01PM"},
        {"%a %A %b %B", "Thu Thursday Feb February"},
        {"%c|%x|%X", "02/29/24 13:45:30|02/29/24|13:45:30"},
        {"100%% done%", "100% done%"},
        {"\x94\x4E%Y",
         "\x94\x4E"
         "2024"},  // Shift-JIS text passes unchanged
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(t.Format(c.format).c_str(), c.text) << c.format;
    // The same instant without the zone: 13:45 less nine hours.
    EXPECT_STREQ(t.FormatGmt("%H:%M").c_str(), "04:45");
    EXPECT_STREQ(t.Format(static_cast<const char*>(nullptr)).c_str(), "");
}

TEST_F(TimeZoneTest, RoundTripsThroughTheRecords) {
    CTime t(2031, 12, 31, 23, 59, 58);
    SYSTEMTIME local;
    ASSERT_TRUE(t.GetAsSystemTime(local));
    EXPECT_EQ(local.wYear, 2031);
    EXPECT_EQ(local.wHour, 23);
    EXPECT_EQ(CTime(local), t);

    // The FILETIME form is UTC and keeps the instant.
    FILETIME utc = plat::UnixToFileTime(t.GetTime());
    EXPECT_EQ(CTime(utc), t);
    EXPECT_EQ(plat::FileTimeToUnix(utc), t.GetTime());
    FILETIME localFt;
    // This step applies no zone: the local fields become ticks as they stand.
    // LocalFileTimeToFileTime then takes off the nine hours, which has to land on the same ticks
    // as the direct UTC form.
    ASSERT_TRUE(SystemTimeToFileTime(&local, &localFt));
    FILETIME back;
    ASSERT_TRUE(LocalFileTimeToFileTime(&localFt, &back));
    EXPECT_EQ(Ticks(back), Ticks(utc));

    // Fields out of range carry over; DOS dates decode.
    EXPECT_EQ(CTime(2024, 1, 32, 0, 0, 0), CTime(2024, 2, 1, 0, 0, 0));
    // A negative second borrows through minute, hour, day and month, and 2024 is a leap year, so
    // the result is 29 February.
    EXPECT_EQ(CTime(2024, 3, 1, 0, 0, -1), CTime(2024, 2, 29, 23, 59, 59));
    // A DOS date packs years since 1980 from bit 9, the month from bit 5 and the day below: 44, 2
    // and 29 give 22621.
    WORD dosDate = static_cast<WORD>(((2024 - 1980) << 9) | (2 << 5) | 29);
    // Seconds are stored halved in five bits, so only even seconds survive. 30 is stored as 15.
    WORD dosTime = static_cast<WORD>((13 << 11) | (45 << 5) | (30 / 2));
    EXPECT_EQ(CTime(dosDate, dosTime), CTime(2024, 2, 29, 13, 45, 30));
}

TEST(FileTime, SystemTimeConversions) {
    struct Case {
        SYSTEMTIME st;
        uint64_t ticks;
        WORD dayOfWeek;
    };
    // The weekday counts from 0 for Sunday, while CTime counts from 1: the Thursday that is 4 here
    // is 5 there. In the third row the milliseconds show as the tail of the ticks, 123 times 10000
    // being 1230000.
    const Case valid[] = {
        {Sys(1601, 1, 1, 0, 0, 0, 0), 0, 1},
        {Sys(1970, 1, 1, 0, 0, 0, 0), kTicks1970, 4},
        {Sys(2024, 2, 29, 13, 45, 30, 123), 133536879301230000ull, 4},
        {Sys(2000, 12, 31, 23, 59, 59, 999), 126227807999990000ull, 0},
    };
    for (const Case& c : valid) {
        FILETIME ft;
        ASSERT_TRUE(SystemTimeToFileTime(&c.st, &ft)) << c.st.wYear;
        EXPECT_EQ(Ticks(ft), c.ticks) << c.st.wYear;
        SYSTEMTIME back;
        ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
        EXPECT_EQ(back.wYear, c.st.wYear);
        EXPECT_EQ(back.wMonth, c.st.wMonth);
        EXPECT_EQ(back.wDay, c.st.wDay);
        EXPECT_EQ(back.wHour, c.st.wHour);
        EXPECT_EQ(back.wMinute, c.st.wMinute);
        EXPECT_EQ(back.wSecond, c.st.wSecond);
        EXPECT_EQ(back.wMilliseconds, c.st.wMilliseconds);
        EXPECT_EQ(back.wDayOfWeek, c.dayOfWeek) << c.st.wYear;
    }
    FILETIME last;
    // The last millisecond of the last year that SystemTimeToFileTime accepts.
    SYSTEMTIME top = Sys(30827, 12, 31, 23, 59, 59, 999);
    EXPECT_TRUE(SystemTimeToFileTime(&top, &last));

    // Each entry has a field just outside its range or a day its month lacks. Unlike the CTime
    // constructor, this conversion refuses them and carries nothing over.
    const SYSTEMTIME invalid[] = {
        Sys(2023, 2, 29, 0, 0, 0, 0),  Sys(2024, 2, 30, 0, 0, 0, 0), Sys(2024, 0, 1, 0, 0, 0, 0),
        Sys(2024, 13, 1, 0, 0, 0, 0),  Sys(2024, 1, 0, 0, 0, 0, 0),  Sys(2024, 1, 1, 24, 0, 0, 0),
        Sys(2024, 1, 1, 0, 60, 0, 0),  Sys(2024, 1, 1, 0, 0, 60, 0), Sys(2024, 1, 1, 0, 0, 0, 1000),
        Sys(1600, 12, 31, 0, 0, 0, 0), Sys(30828, 1, 1, 0, 0, 0, 0),
    };
    for (const SYSTEMTIME& st : invalid) {
        // A recognisable value, and an error code cleared beforehand, so that neither an untouched
        // output nor a leftover error can be mistaken for the result of this call.
        FILETIME ft{1, 2};
        SetLastError(0);
        EXPECT_FALSE(SystemTimeToFileTime(&st, &ft)) << st.wYear << "-" << st.wMonth << "-" << st.wDay;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        EXPECT_EQ(Ticks(ft), Ticks(FILETIME{1, 2}));  // left alone
    }

    SYSTEMTIME st;
    // The largest tick count that is valid as a signed 64-bit number. It falls within the year
    // 30828, so reading ticks reaches further than writing them, where that year is refused.
    FILETIME limit = FromTicks(0x7FFFFFFFFFFFFFFFull);
    EXPECT_TRUE(FileTimeToSystemTime(&limit, &st));
    EXPECT_EQ(st.wYear, 30828);
    FILETIME beyond = FromTicks(0x8000000000000000ull);
    EXPECT_FALSE(FileTimeToSystemTime(&beyond, &st));
    EXPECT_FALSE(SystemTimeToFileTime(nullptr, &limit));
}

TEST_F(TimeZoneTest, LocalFileTimeUsesTheOffsetOfThatDate) {
    // Central European time: one hour ahead of UTC, two in summer, from the last Sunday of March
    // at 02:00 to the last Sunday of October at 03:00. In 2024 the spring change falls on 31 March
    // at 01:00 UTC, which the last two rows straddle.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        SYSTEMTIME utc;
        int offsetHours;
    };
    const Case cases[] = {
        {Sys(2024, 1, 15, 12, 0, 0, 0), 1},   // winter
        {Sys(2024, 7, 15, 12, 0, 0, 0), 2},   // summer, whatever today is
        {Sys(2024, 3, 31, 0, 59, 59, 0), 1},  // one second before the change
        {Sys(2024, 3, 31, 1, 0, 0, 0), 2},
    };
    for (const Case& c : cases) {
        FILETIME utc, local, back;
        ASSERT_TRUE(SystemTimeToFileTime(&c.utc, &utc));
        ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
        EXPECT_EQ(Ticks(local) - Ticks(utc), c.offsetHours * kTicksPerHour) << c.utc.wMonth;
        ASSERT_TRUE(LocalFileTimeToFileTime(&local, &back));
        EXPECT_EQ(Ticks(back), Ticks(utc)) << c.utc.wMonth;
    }
    // Local and system clocks differ by the zone's offset (2 or 1 hours here).
    UseZone("JST-9");
    SYSTEMTIME nowLocal, nowUtc;
    GetSystemTime(&nowUtc);
    GetLocalTime(&nowLocal);
    FILETIME a, b;
    ASSERT_TRUE(SystemTimeToFileTime(&nowLocal, &a));
    ASSERT_TRUE(SystemTimeToFileTime(&nowUtc, &b));
    // The unsigned difference is turned into a signed one before the nine hours come off, so a
    // clock that steps back slightly between the two reads gives a small negative number and not a
    // huge positive one.
    int64_t diff = static_cast<int64_t>(Ticks(a) - Ticks(b)) - static_cast<int64_t>(9 * kTicksPerHour);
    EXPECT_LT(diff < 0 ? -diff : diff, 600000000LL);  // within a minute
}

TEST(FileTime, Compare) {
    // The earlier time has the larger low half (5 against 0), so a comparison that doesn't put the
    // high half first fails here.
    FILETIME early = FromTicks(5), late = FromTicks(0x100000000ull);
    EXPECT_EQ(CompareFileTime(&early, &late), -1);
    EXPECT_EQ(CompareFileTime(&late, &early), 1);
    EXPECT_EQ(CompareFileTime(&late, &late), 0);
}

TEST(TimeSpan, PartsFormatAndArithmetic) {
    CTimeSpan span(1, 2, 3, 4);
    // 86400 + 7200 + 180 + 4. The plain getters give what is left after the larger unit, the
    // "Total" ones the whole span: 2 hours against 24 + 2.
    EXPECT_EQ(span.GetTotalSeconds(), 93784);
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 2);
    EXPECT_EQ(span.GetTotalHours(), 26);
    EXPECT_EQ(span.GetMinutes(), 3);
    EXPECT_EQ(span.GetTotalMinutes(), 1563);
    EXPECT_EQ(span.GetSeconds(), 4);
    EXPECT_STREQ(span.Format("%D days %H:%M:%S %%").c_str(), "1 days 02:03:04 %");

    // Minus one hour, one minute and one second. The parts are cut towards zero and each keeps the
    // sign; rounding down would give -2 hours.
    CTimeSpan negative(-3661);
    EXPECT_EQ(negative.GetHours(), -1);
    EXPECT_EQ(negative.GetMinutes(), -1);
    EXPECT_EQ(negative.GetSeconds(), -1);

    // The two instants lie 93784 seconds apart, the length of span.
    CTime start(1700000000), end(1700093784);
    EXPECT_EQ(end - start, span);
    EXPECT_EQ(start + span, end);
    EXPECT_EQ(end - span, start);
    CTime moving = start;
    moving += CTimeSpan(0, 0, 0, 10);
    EXPECT_TRUE(moving > start && start < moving && moving != start && moving >= start);
    EXPECT_EQ(-span + span, CTimeSpan(0));
}
