#include "host/TickSource.h"

#include "display/Display.h"
#include "system/ClockSource.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace vlt::host {
namespace {

UINT periodSeconds(TickSource::Cadence cadence) { return cadence == TickSource::Cadence::EachMinute ? 60 : 1; }

// Time zones are whole minutes off UTC, so the local minute begins with the UTC minute.
UINT msToNextBoundary(const SYSTEMTIME& now, UINT periodMs) {
    const UINT into = (now.wSecond * 1000u + now.wMilliseconds) % periodMs;
    return periodMs - into;
}

}  // namespace

TickSource::TickSource(HWND window, Listener& listener, Cadence cadence)
    : window_(window), listener_(listener), cadence_(cadence) {
    aim();
    // A module learns the minute it starts in from a tick: without this one, a start in the
    // day's last minute would meet 00:00 at its first tick, which the clock takes for the minute
    // it has drawn, and show the old day's hour for a minute.
    tickSoon();
}

TickSource::~TickSource() {
    stopRealClock();
    KillTimer(window_, kTimerId);
}

void TickSource::setCadence(Cadence cadence) {
    if (cadence == cadence_) return;
    cadence_ = cadence;
    aim();
}

void TickSource::clockWasSet() {
    aim();
    tickSoon();
}

void TickSource::onTimer(UINT_PTR id) {
    if (id != kTimerId) return;
    // The timerfd repeats by itself; the window timer is aimed afresh each time.
    if (timerFd_ < 0) aim();
    listener_.onTick();
}

void TickSource::aim() {
    if (!clock::isVirtual() && armRealClock()) {
        KillTimer(window_, kTimerId);
        return;
    }
    stopRealClock();
    SetTimer(window_, kTimerId, msToNextBoundary(clock::localTime(), periodSeconds(cadence_) * 1000u), nullptr);
}

bool TickSource::armRealClock() {
    if (timerFd_ < 0) {
        timerFd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (timerFd_ < 0) return false;
        display::backend().watch(timerFd_, POLLIN, [this] { onRealClock(); });
    }
    const time_t period = periodSeconds(cadence_);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec every{};
    every.it_interval.tv_sec = period;
    every.it_value.tv_sec = (now.tv_sec / period + 1) * period;
    return timerfd_settime(timerFd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &every, nullptr) == 0;
}

void TickSource::stopRealClock() {
    if (timerFd_ < 0) return;
    display::backend().unwatch(timerFd_);
    close(timerFd_);
    timerFd_ = -1;
}

// Called from inside the loop's wait, where no module may run: the tick waits for the dispatch.
void TickSource::onRealClock() {
    uint64_t expirations = 0;
    if (read(timerFd_, &expirations, sizeof expirations) == sizeof expirations) tickSoon();
    else if (errno == ECANCELED) clockWasSet();
}

void TickSource::tickSoon() { PostMessageW(window_, WM_TIMER, kTimerId, 0); }

}  // namespace vlt::host
