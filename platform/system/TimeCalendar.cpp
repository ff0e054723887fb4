#include "system/TimeCalendar.h"

namespace vlt::calendar {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kMsFrom1601To1970 = 11'644'473'600'000;

// Days since 1970-01-01 of a proleptic Gregorian date; eras of 400 years keep it exact.
int64_t daysFromCivil(int64_t year, int month, int day) {
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int64_t year;
    int month;
    int day;
};

CivilDate civilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

int daysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool isValid(const SYSTEMTIME& t) {
    return t.wYear >= 1601 && t.wYear <= 30827 && t.wMonth >= 1 && t.wMonth <= 12 && t.wDay >= 1 &&
           t.wDay <= daysInMonth(t.wYear, t.wMonth) && t.wHour < 24 && t.wMinute < 60 &&
           t.wSecond < 60 && t.wMilliseconds < 1000;
}

int64_t floorDiv(int64_t value, int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace

std::optional<int64_t> msFromSystemTime(const SYSTEMTIME& t) {
    if (!isValid(t)) return std::nullopt;
    const int64_t days = daysFromCivil(t.wYear, t.wMonth, t.wDay);
    return days * kMsPerDay + ((t.wHour * 60 + t.wMinute) * 60 + t.wSecond) * 1000LL + t.wMilliseconds;
}

SYSTEMTIME systemTimeFromMs(int64_t ms) {
    const int64_t days = floorDiv(ms, kMsPerDay);
    const int64_t msOfDay = ms - days * kMsPerDay;
    const CivilDate date = civilFromDays(days);
    SYSTEMTIME t{};
    t.wYear = WORD(date.year);
    t.wMonth = WORD(date.month);
    t.wDay = WORD(date.day);
    t.wDayOfWeek = WORD(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
    t.wHour = WORD(msOfDay / 3'600'000);
    t.wMinute = WORD(msOfDay / 60'000 % 60);
    t.wSecond = WORD(msOfDay / 1000 % 60);
    t.wMilliseconds = WORD(msOfDay % 1000);
    return t;
}

uint64_t ticksOf(const FILETIME& fileTime) {
    return uint64_t(fileTime.dwHighDateTime) << 32 | fileTime.dwLowDateTime;
}

FILETIME fileTimeFromTicks(uint64_t ticks) {
    return FILETIME{DWORD(ticks), DWORD(ticks >> 32)};
}

int64_t msFromFileTime(const FILETIME& fileTime) {
    return int64_t(ticksOf(fileTime) / kTicksPerMs) - kMsFrom1601To1970;
}

uint64_t fileTimeTicksFromMs(int64_t ms) {
    return uint64_t(ms + kMsFrom1601To1970) * kTicksPerMs;
}

}  // namespace vlt::calendar
