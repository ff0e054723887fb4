/*
 * Holds the one SYSTEMTIME that modules with a patched GetLocalTime read; setting and advancing go
 * through FILETIME so every field, the weekday included, comes out consistent.
 */
#include "VirtualClock.h"

#include "ImportPatch.h"

namespace win32host {
namespace {

SYSTEMTIME now = {2026, 1, 4, 1, 12, 0, 0, 0};

// Copies the virtual time whole; only the script's calls move it.
void WINAPI virtualLocalTime(SYSTEMTIME* time) { *time = now; }

}  // namespace

void SetVirtualTime(const SYSTEMTIME& time) {
    // Through FILETIME, so the day of the week is right too.
    FILETIME file;
    SystemTimeToFileTime(&time, &file);
    FileTimeToSystemTime(&file, &now);
}

void AdvanceVirtualMilliseconds(int milliseconds) {
    FILETIME file;
    SystemTimeToFileTime(&now, &file);
    ULARGE_INTEGER ticks;
    ticks.LowPart = file.dwLowDateTime;
    ticks.HighPart = file.dwHighDateTime;
    // FILETIME counts 100-nanosecond intervals, so one millisecond is 10000 of them.
    ticks.QuadPart += ULONGLONG(milliseconds) * 10000ULL;
    file.dwLowDateTime = ticks.LowPart;
    file.dwHighDateTime = ticks.HighPart;
    FileTimeToSystemTime(&file, &now);
}

const SYSTEMTIME& VirtualTime() { return now; }

bool RedirectLocalTime(HMODULE module) {
    return PatchImport(module, "KERNEL32.dll", "GetLocalTime", reinterpret_cast<void*>(&virtualLocalTime));
}

}  // namespace win32host
