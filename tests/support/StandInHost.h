// A top-level window standing in for the host's. Given a module's entry points it hands them its
// paints, its once-a-second ticks and the taps on it, as the host does; the test reads back its
// pixels, the area a paint covered and the area waiting for one.
#pragma once

#include "plugin_api.h"

#include <windows.h>

#include <optional>

namespace vlt::test {

struct HostedModule {
    OnPaintFn paint = nullptr;
    OnTimerFn timer = nullptr;
    OnTapDownFn tapDown = nullptr;
    OnTapUpFn tapUp = nullptr;
};

class StandInHost {
public:
    StandInHost(int width, int height);
    ~StandInHost();
    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;

    HWND handle() const { return window_; }
    const HostRect& area() const { return area_; }
    void host(const HostedModule& module) { module_ = module; }
    void tickEverySecond();

    // Dispatches what is queued; the bounding box of the area painted meanwhile, if any.
    std::optional<RECT> takePaintedArea();
    // The area invalidated since the last call (empty when none), which is then validated.
    RECT takeInvalidArea();
    // Paints since the last call.
    int takePaintCount();
    int ticks() const { return ticks_; }
    void fill(COLORREF color);
    COLORREF at(int x, int y) const;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint();

    HWND window_ = nullptr;
    HostRect area_;
    HostedModule module_;
    std::optional<RECT> painted_;
    int paintCount_ = 0;
    int ticks_ = 0;
};

}  // namespace vlt::test
