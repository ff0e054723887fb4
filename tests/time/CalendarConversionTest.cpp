#include <windows.h>

#include <gtest/gtest.h>

#include <tuple>

namespace vlt::test {
namespace {

SYSTEMTIME makeTime(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0,
                    WORD ms = 0) {
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    time.wMilliseconds = ms;
    return time;
}

uint64_t ticksOf(const FILETIME& time) { return uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime; }

auto fieldsOf(const SYSTEMTIME& t) {
    return std::make_tuple(t.wYear, t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

TEST(CalendarConversionTest, SystemTimeAndFileTimeRoundTrip) {
    const struct {
        SYSTEMTIME time;
        uint64_t ticks;
        WORD dayOfWeek;
    } cases[] = {
        {makeTime(1601, 1, 1), 0, 1},
        {makeTime(1970, 1, 1), 116'444'736'000'000'000, 4},
        {makeTime(1900, 3, 1), 94'405'824'000'000'000, 4},
        {makeTime(2000, 2, 29, 12, 34, 56, 789), 125'963'012'967'890'000, 2},
        {makeTime(2002, 3, 4, 5, 6, 7), 126'596'919'670'000'000, 1},
        {makeTime(2100, 12, 31, 23, 59, 59, 999), 157'784'543'999'990'000, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.wYear);
        FILETIME fileTime;
        ASSERT_TRUE(SystemTimeToFileTime(&c.time, &fileTime));
        EXPECT_EQ(ticksOf(fileTime), c.ticks);
        SYSTEMTIME back;
        ASSERT_TRUE(FileTimeToSystemTime(&fileTime, &back));
        SYSTEMTIME expected = c.time;
        expected.wDayOfWeek = c.dayOfWeek;
        EXPECT_EQ(fieldsOf(back), fieldsOf(expected));
    }
}

TEST(CalendarConversionTest, ImpossibleDatesAreRefused) {
    const SYSTEMTIME impossible[] = {
        makeTime(2001, 2, 29), makeTime(1900, 2, 29), makeTime(2000, 13, 1), makeTime(2000, 0, 1),
        makeTime(2000, 4, 31), makeTime(2000, 1, 0),  makeTime(2000, 1, 1, 24), makeTime(2000, 1, 1, 0, 60),
        makeTime(2000, 1, 1, 0, 0, 60), makeTime(2000, 1, 1, 0, 0, 0, 1000), makeTime(1600, 12, 31),
    };
    for (const auto& time : impossible) {
        FILETIME fileTime{7, 7};
        SetLastError(0);
        EXPECT_FALSE(SystemTimeToFileTime(&time, &fileTime));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
        EXPECT_EQ(ticksOf(fileTime), (uint64_t(7) << 32) | 7);
    }
    FILETIME tooLate{0, 0x80000000u};
    SYSTEMTIME out;
    EXPECT_FALSE(FileTimeToSystemTime(&tooLate, &out));
}

}  // namespace
}  // namespace vlt::test
