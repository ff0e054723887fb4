#include "system/ClockSource.h"

#include "system/TimeCalendar.h"
#include "system/TimeZone.h"

#include <chrono>

namespace vlt::clock {
namespace {

struct VirtualClock {
    bool active = false;
    int64_t utcMs = 0;
    uint64_t monotonicMs = 0;
};

VirtualClock virtualClock;

uint64_t realMonotonicMs() {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int64_t realUtcMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t currentUtcMs() { return virtualClock.active ? virtualClock.utcMs : realUtcMs(); }

}  // namespace

uint64_t nowMs() { return virtualClock.active ? virtualClock.monotonicMs : realMonotonicMs(); }

SYSTEMTIME localTime() {
    const int64_t utcMs = currentUtcMs();
    return calendar::systemTimeFromMs(utcMs + timezone::offsetMsAt(utcMs));
}

SYSTEMTIME utcTime() { return calendar::systemTimeFromMs(currentUtcMs()); }

void startVirtual(const SYSTEMTIME& localStart) {
    const auto utcMs = timezone::utcMsFromLocal(localStart);
    // Timers already waiting on the real time line keep their order.
    virtualClock.monotonicMs = nowMs();
    virtualClock.utcMs = utcMs ? *utcMs : currentUtcMs();
    virtualClock.active = true;
}

bool isVirtual() { return virtualClock.active; }

void advanceMs(uint64_t ms) {
    if (!virtualClock.active) return;
    virtualClock.utcMs += int64_t(ms);
    virtualClock.monotonicMs += ms;
}

void setLocalTime(const SYSTEMTIME& local) {
    if (!virtualClock.active) return;
    SYSTEMTIME wanted = localTime();
    wanted.wHour = local.wHour;
    wanted.wMinute = local.wMinute;
    wanted.wSecond = local.wSecond;
    wanted.wMilliseconds = local.wMilliseconds;
    if (const auto utcMs = timezone::utcMsFromLocal(wanted)) virtualClock.utcMs = *utcMs;
}

void useReal() { virtualClock.active = false; }

}  // namespace vlt::clock
