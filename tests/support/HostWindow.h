// A top-level window standing in for the host's: a module draws into it and invalidates it; the
// test reads back its pixels, the area a paint covered and the area waiting for one.
#pragma once

#include <windows.h>

#include <optional>

namespace vlt::test {

class HostWindow {
public:
    HostWindow(int width, int height);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND handle() const { return window_; }
    // Dispatches what is queued; the bounding box of the area painted meanwhile, if any.
    std::optional<RECT> takePaintedArea();
    // The area invalidated since the last call (empty when none), which is then validated.
    RECT takeInvalidArea();
    void fill(COLORREF color);
    COLORREF at(int x, int y) const;

private:
    HWND window_ = nullptr;
    std::optional<RECT> painted_;
};

}  // namespace vlt::test
