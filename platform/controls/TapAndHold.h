// Tells a tap from a tap-and-hold: the pen held still for about a second where it came down,
// which the device takes for a right click. Timed with a window timer, so it follows the
// virtual clock in scripts and tests.
#pragma once

#include <windows.h>

#include <optional>

namespace vlt::controls {

class TapAndHold {
public:
    static constexpr UINT_PTR timerId = 0x4E01;
    static constexpr UINT holdMs = 1000;
    static constexpr int stillness = 4;  // pixels the pen may wander and still be held

    explicit TapAndHold(HWND window) : window_(window) {}

    void down(POINT at);
    void move(POINT at);
    // The pen came up: true when it ends a tap that began here and did not become a hold.
    bool up();
    // A WM_TIMER of timerId: the point the pen was held at, once.
    std::optional<POINT> held();
    void cancel();

private:
    void stopTimer();

    HWND window_;
    std::optional<POINT> down_;
    bool timing_ = false;
};

}  // namespace vlt::controls
