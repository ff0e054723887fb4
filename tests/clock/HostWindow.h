// A top-level window standing in for the host: the clock draws into it and invalidates it; the
// test reads back its pixels and the area the next paint would cover.
#pragma once

#include <windows.h>

#include <optional>
#include <utility>

namespace clocktest {

class HostWindow {
public:
    HostWindow();
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND handle() const { return window_; }
    // Dispatches what is queued; the bounding box of the area painted meanwhile, if any.
    std::optional<RECT> takePaintedArea();
    void fill(COLORREF color);
    COLORREF at(int x, int y) const;

private:
    HWND window_ = nullptr;
};

}  // namespace clocktest
