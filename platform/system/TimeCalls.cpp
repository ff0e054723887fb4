#include "system/ClockSource.h"
#include "system/TimeCalendar.h"
#include "system/TimeZone.h"

#include <windows.h>

#include <chrono>
#include <thread>

VLT_API void GetLocalTime(LPSYSTEMTIME time) {
    if (time) *time = vlt::clock::localTime();
}

VLT_API void GetSystemTime(LPSYSTEMTIME time) {
    if (time) *time = vlt::clock::utcTime();
}

VLT_API DWORD GetTickCount() { return DWORD(vlt::clock::nowMs()); }

// Under the virtual clock a sleep is device time passing, not wall time.
VLT_API void Sleep(DWORD milliseconds) {
    if (vlt::clock::isVirtual()) {
        vlt::clock::advanceMs(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

VLT_API BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localTime) {
    if (!fileTime || !localTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t offsetMs = vlt::timezone::offsetMsAt(vlt::calendar::msFromFileTime(*fileTime));
    const uint64_t ticks = vlt::calendar::ticksOf(*fileTime) + uint64_t(offsetMs * 10'000);
    *localTime = vlt::calendar::fileTimeFromTicks(ticks);
    return TRUE;
}

VLT_API BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime) {
    if (!fileTime || !systemTime || int64_t(vlt::calendar::ticksOf(*fileTime)) < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *systemTime = vlt::calendar::systemTimeFromMs(vlt::calendar::msFromFileTime(*fileTime));
    return TRUE;
}

VLT_API BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime) {
    const auto ms = systemTime ? vlt::calendar::msFromSystemTime(*systemTime) : std::nullopt;
    if (!ms || !fileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *fileTime = vlt::calendar::fileTimeFromTicks(vlt::calendar::fileTimeTicksFromMs(*ms));
    return TRUE;
}
