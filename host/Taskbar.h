// The bar above the host window: the time of the active clock and the page number.
#pragma once

#include <windows.h>

#include <utility>

namespace vlt::host {

class Taskbar {
public:
    static constexpr int kHeight = 26;

    // A top-level window across the top of the screen.
    void create(int screenWidth);
    HWND window() const { return window_; }
    void showPage(int page);
    // Repaints when the minute shown is out of date.
    void tick();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint();

    HWND window_ = nullptr;
    int page_ = 0;
    // Hour and minute shown: a clock set to another hour at the same minute must redraw.
    std::pair<WORD, WORD> shown_{0xFFFF, 0xFFFF};
};

}  // namespace vlt::host
