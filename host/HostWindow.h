// The host's own window below the taskbar: the background, the modules' drawing, the stylus
// strokes, the modules' tick and the page number.
#pragma once

#include "host/PluginSet.h"
#include "host/RegistryWatch.h"
#include "host/StrokeRouter.h"
#include "host/Taskbar.h"
#include "host/TickSource.h"

#include <functional>
#include <memory>

namespace vlt::host {

// Posted to the host window by the parts that watch the outside world.
constexpr UINT WM_HOST_JOURNAL = WM_APP + 1;
constexpr UINT WM_HOST_CARDS = WM_APP + 2;

class HostWindow final : public TickSource::Listener {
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
    void clockWasSet();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void onTick() override;
    void cardsChanged();
    void repaintAfterRegistryEdit();
    void stylus(UINT message, POINT at);

    const PluginSet& plugins_;
    Taskbar& taskbar_;
    Setup setup_;
    StrokeRouter strokes_;
    HBRUSH background_;
    HWND window_ = nullptr;
    std::unique_ptr<TickSource> ticks_;
    std::unique_ptr<RegistryWatch> registryWatch_;
    int page_ = 0;
    uint64_t registryChanges_ = 0;
};

}  // namespace vlt::host
