// The host's own window below the taskbar: the background, the modules' drawing, the stylus
// strokes, the tick on each second of the wall clock and the page number.
#pragma once

#include "host/PluginSet.h"
#include "host/StrokeRouter.h"
#include "host/Taskbar.h"
#include "host/WallSecondTimer.h"

#include <functional>
#include <memory>

namespace vlt::host {

// Posted to the host window by the parts that watch the outside world.
constexpr UINT WM_HOST_JOURNAL = WM_APP + 1;
constexpr UINT WM_HOST_CARDS = WM_APP + 2;
// The clock was set: tick now and find the second's phase again.
constexpr UINT WM_HOST_TICK = WM_APP + 3;
constexpr UINT WM_HOST_SECOND = WM_APP + 4;

class HostWindow {
public:
    struct Setup {
        COLORREF background;
        bool printPages;
        std::function<void()> beforeClose;  // runs while every window still shows
        std::function<void()> onJournal;
    };

    HostWindow(const PluginSet& plugins, Taskbar& taskbar, Setup setup);
    ~HostWindow();

    // Covers the screen below the taskbar.
    void create(const RECT& area);
    HWND window() const { return window_; }
    HostRect hostRect() const;

    int page() const { return page_; }
    void turnToPage(int page);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void tick();
    void tickAndAim();
    void stylus(UINT message, POINT at);

    const PluginSet& plugins_;
    Taskbar& taskbar_;
    Setup setup_;
    StrokeRouter strokes_;
    HBRUSH background_;
    HWND window_ = nullptr;
    std::unique_ptr<WallSecondTimer> ticker_;
    int page_ = 0;
};

}  // namespace vlt::host
