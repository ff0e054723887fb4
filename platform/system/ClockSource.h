// The one clock every time-reading call and every timer uses: the real local time, or a virtual
// clock that scripts and tests set and advance.
#pragma once

#include <windows.h>

#include <cstdint>

namespace vlt::clock {

// Milliseconds on a monotonic time line of the active clock (real or virtual).
uint64_t nowMs();

// Local wall time of the active clock.
SYSTEMTIME localTime();
SYSTEMTIME utcTime();

// Switch to the virtual clock, starting at the given local time.
void startVirtual(const SYSTEMTIME& localStart);
bool isVirtual();
// Virtual clock only: moves time forward (timers are the caller's business) / sets the time of
// day, keeping the date.
void advanceMs(uint64_t ms);
void setLocalTime(const SYSTEMTIME& local);
// Back to the real clock.
void useReal();

}  // namespace vlt::clock
