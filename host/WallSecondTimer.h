// The host's tick on each whole second of the wall clock, so a new minute shows when it begins.
// On the real clock: an absolute CLOCK_REALTIME timerfd, which the kernel cancels when the clock
// is set or jumps (NTP step, resume), so the phase is found again at once. On the virtual clock:
// a window timer aimed again at the next virtual second after every tick.
#pragma once

#include <windows.h>

namespace vlt::host {

class WallSecondTimer {
public:
    // Posts `secondMessage` to `window` on each second of the real clock, and `clockSetMessage`
    // when that clock is set; on the virtual clock the window gets WM_TIMER `timerId`. The window
    // answers the last two with aim().
    WallSecondTimer(HWND window, UINT secondMessage, UINT clockSetMessage, UINT_PTR timerId);
    ~WallSecondTimer();
    WallSecondTimer(const WallSecondTimer&) = delete;
    WallSecondTimer& operator=(const WallSecondTimer&) = delete;

    // Aims at the next second of whichever clock is now active.
    void aim();

private:
    bool armRealClock();
    void stopRealClock();
    void onRealClock();

    HWND window_;
    UINT secondMessage_;
    UINT clockSetMessage_;
    UINT_PTR timerId_;
    int timerFd_ = -1;
};

}  // namespace vlt::host
