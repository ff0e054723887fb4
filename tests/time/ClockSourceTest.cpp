#include "system/ClockSource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <tuple>

namespace vlt::test {
namespace {

SYSTEMTIME makeTime(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second = 0) {
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    return time;
}

auto wallOf(const SYSTEMTIME& t) {
    return std::make_tuple(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

// Central European time: one hour ahead of UTC, two in summer; clocks change at 01:00 UTC.
class ClockSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        clock::useReal();
        if (savedZone_.empty()) unsetenv("TZ");
        else setenv("TZ", savedZone_.c_str(), 1);
        tzset();
    }

    static SYSTEMTIME localNow() {
        SYSTEMTIME now;
        GetLocalTime(&now);
        return now;
    }

private:
    std::string savedZone_;
};

TEST_F(ClockSourceTest, VirtualClockStartsAtLocalTimeAndKeepsUtcApart) {
    clock::startVirtual(makeTime(2024, 1, 15, 9, 30));
    EXPECT_TRUE(clock::isVirtual());
    EXPECT_EQ(wallOf(localNow()), wallOf(makeTime(2024, 1, 15, 9, 30)));
    EXPECT_EQ(localNow().wDayOfWeek, 1);
    SYSTEMTIME utc;
    GetSystemTime(&utc);
    EXPECT_EQ(wallOf(utc), wallOf(makeTime(2024, 1, 15, 8, 30)));
}

TEST_F(ClockSourceTest, AdvancingMovesWallTimeAndTicksTogether) {
    clock::startVirtual(makeTime(2024, 12, 31, 23, 59, 30));
    const DWORD ticksBefore = GetTickCount();
    clock::advanceMs(45'000);
    EXPECT_EQ(wallOf(localNow()), wallOf(makeTime(2025, 1, 1, 0, 0, 15)));
    EXPECT_EQ(GetTickCount() - ticksBefore, 45'000u);
    Sleep(3'600'000);  // an hour of device time, no wall time
    EXPECT_EQ(wallOf(localNow()), wallOf(makeTime(2025, 1, 1, 1, 0, 15)));
    EXPECT_EQ(GetTickCount() - ticksBefore, 3'645'000u);
}

TEST_F(ClockSourceTest, AdvancingAcrossTheSpringChangeSkipsAnHour) {
    clock::startVirtual(makeTime(2024, 3, 31, 1, 30));
    clock::advanceMs(3'600'000);
    EXPECT_EQ(wallOf(localNow()), wallOf(makeTime(2024, 3, 31, 3, 30)));
}

TEST_F(ClockSourceTest, SettingTheTimeOfDayKeepsDateAndTicks) {
    clock::startVirtual(makeTime(2024, 6, 10, 22, 0));
    const uint64_t before = clock::nowMs();
    clock::setLocalTime(makeTime(1999, 1, 1, 6, 45, 10));
    EXPECT_EQ(wallOf(localNow()), wallOf(makeTime(2024, 6, 10, 6, 45, 10)));
    EXPECT_EQ(clock::nowMs(), before);
}

TEST_F(ClockSourceTest, RealClockIsTheDefaultAndComesBack) {
    clock::startVirtual(makeTime(2001, 1, 1, 0, 0));
    clock::useReal();
    EXPECT_FALSE(clock::isVirtual());
    const time_t now = time(nullptr);
    tm expected{};
    localtime_r(&now, &expected);
    EXPECT_EQ(localNow().wYear, expected.tm_year + 1900);
    clock::advanceMs(86'400'000);  // ignored by the real clock
    EXPECT_EQ(localNow().wYear, expected.tm_year + 1900);
}

TEST_F(ClockSourceTest, FileTimesBecomeLocalWithTheOffsetOfTheirOwnDate) {
    const struct {
        SYSTEMTIME utc;
        SYSTEMTIME local;
    } cases[] = {
        {makeTime(2002, 3, 4, 4, 6, 7), makeTime(2002, 3, 4, 5, 6, 7)},
        {makeTime(2024, 7, 1, 22, 30), makeTime(2024, 7, 2, 0, 30)},
        {makeTime(2024, 10, 27, 0, 59), makeTime(2024, 10, 27, 2, 59)},
        {makeTime(2024, 10, 27, 1, 0), makeTime(2024, 10, 27, 2, 0)},
    };
    for (const auto& c : cases) {
        FILETIME utcFile, localFile;
        ASSERT_TRUE(SystemTimeToFileTime(&c.utc, &utcFile));
        ASSERT_TRUE(FileTimeToLocalFileTime(&utcFile, &localFile));
        SYSTEMTIME local;
        ASSERT_TRUE(FileTimeToSystemTime(&localFile, &local));
        EXPECT_EQ(wallOf(local), wallOf(c.local));
    }
}

}  // namespace
}  // namespace vlt::test
