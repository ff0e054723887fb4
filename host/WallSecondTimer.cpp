#include "host/WallSecondTimer.h"

#include "display/Display.h"
#include "system/ClockSource.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace vlt::host {

WallSecondTimer::WallSecondTimer(HWND window, UINT secondMessage, UINT clockSetMessage, UINT_PTR timerId)
    : window_(window), secondMessage_(secondMessage), clockSetMessage_(clockSetMessage), timerId_(timerId) {
    aim();
}

WallSecondTimer::~WallSecondTimer() {
    stopRealClock();
    KillTimer(window_, timerId_);
}

void WallSecondTimer::aim() {
    if (!clock::isVirtual() && armRealClock()) {
        KillTimer(window_, timerId_);
        return;
    }
    stopRealClock();
    SYSTEMTIME now = clock::localTime();
    SetTimer(window_, timerId_, 1000u - now.wMilliseconds, nullptr);
}

bool WallSecondTimer::armRealClock() {
    if (timerFd_ < 0) {
        timerFd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (timerFd_ < 0) return false;
        display::backend().watch(timerFd_, POLLIN, [this] { onRealClock(); });
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec every{};
    every.it_interval.tv_sec = 1;
    every.it_value.tv_sec = now.tv_sec + 1;
    return timerfd_settime(timerFd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &every, nullptr) == 0;
}

void WallSecondTimer::stopRealClock() {
    if (timerFd_ < 0) return;
    display::backend().unwatch(timerFd_);
    close(timerFd_);
    timerFd_ = -1;
}

void WallSecondTimer::onRealClock() {
    uint64_t expirations = 0;
    if (read(timerFd_, &expirations, sizeof expirations) == sizeof expirations)
        PostMessageW(window_, secondMessage_, 0, 0);
    else if (errno == ECANCELED)
        PostMessageW(window_, clockSetMessage_, 0, 0);
}

}  // namespace vlt::host
