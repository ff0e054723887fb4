// The modules' window timers run on the virtual clock, as on veltrand-host: they fire only as
// the script lets time pass, never by the wall clock.
#pragma once

#include <windows.h>

#include <functional>

namespace win32host {

// Points the module's SetTimer and KillTimer at the virtual timers.
void RedirectTimers(HMODULE module);

// Lets `milliseconds` pass: each timer due meanwhile gets its WM_TIMER, then `settle` runs.
void PassTimerTime(long long milliseconds, const std::function<void()>& settle);

}  // namespace win32host
