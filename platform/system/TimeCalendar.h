// Civil dates against a linear millisecond count since 1970-01-01 (no zone involved).
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace vlt::calendar {

// Null when a field is out of range (month 13, 30 February, hour 24, ...).
std::optional<int64_t> msFromSystemTime(const SYSTEMTIME& time);
SYSTEMTIME systemTimeFromMs(int64_t ms);

// FILETIME counts 100 ns from 1601-01-01.
int64_t msFromFileTime(const FILETIME& fileTime);
uint64_t fileTimeTicksFromMs(int64_t ms);
FILETIME fileTimeFromTicks(uint64_t ticks);
uint64_t ticksOf(const FILETIME& fileTime);

}  // namespace vlt::calendar
