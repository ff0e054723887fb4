// When the modules' OnTimer is due: at each minute of the wall clock, or at each second while a
// storage card is shown, since the screen changes no more often than that. On the real clock an
// absolute CLOCK_REALTIME timerfd wakes the loop; the kernel cancels it when the clock is set or
// jumps (NTP step, resume), and the boundary is found again at once. On the virtual clock a
// window timer is aimed at the next boundary after every tick.
#pragma once

#include <windows.h>

namespace vlt::host {

class TickSource {
public:
    enum class Cadence { EachMinute, EachSecond };

    class Listener {
    public:
        virtual void onTick() = 0;

    protected:
        ~Listener() = default;
    };

    // Every tick reaches `window` as its WM_TIMER kTimerId, which the window hands to onTimer().
    static constexpr UINT_PTR kTimerId = 1;

    TickSource(HWND window, Listener& listener, Cadence cadence);
    ~TickSource();
    TickSource(const TickSource&) = delete;
    TickSource& operator=(const TickSource&) = delete;

    void setCadence(Cadence cadence);
    // Ticks now, so the new time shows at once, and aims at the new time's next boundary.
    void clockWasSet();
    // The window's WM_TIMER; other timers of the window are not the tick's.
    void onTimer(UINT_PTR id);

private:
    void aim();
    bool armRealClock();
    void stopRealClock();
    void onRealClock();
    void tickSoon();

    HWND window_;
    Listener& listener_;
    Cadence cadence_;
    int timerFd_ = -1;
};

}  // namespace vlt::host
