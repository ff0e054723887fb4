// The device screen in an SDL2 window without GL: the window surface, only what changed copied
// to it, at a whole-number scale, centred in a window of any size. The mouse is the stylus; keys,
// text input, the wait cursor and an audible beep; F12 saves a screenshot (shown in the title
// for a moment). The window opens where and as large as it was left. The window manager's close
// and a lost display connection are end requests; the second one does not return.
#pragma once

#include "display/DisplayBackend.h"
#include "display/ScaledView.h"
#include "display/ScreenDiff.h"
#include "display/WindowBackend.h"
#include "display/WindowPlace.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

struct _XDisplay;
struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace vlt::display {

class SdlBackend : public DisplayBackend {
public:
    static std::unique_ptr<SdlBackend> open(const WindowSetup& setup, std::string& error);
    ~SdlBackend() override;

    bool isHeadless() const override { return false; }
    void present(const ScreenImage& screen) override;
    void setCursor(CursorShape shape) override;
    void beep() override;

protected:
    void block(std::vector<pollfd>& fds, int timeoutMs) override;

private:
    explicit SdlBackend(const WindowSetup& setup) : setup_(setup) {}
    [[noreturn]] static int onConnectionLost(_XDisplay* display);
    bool createWindow(int scale);
    void watchConnection();
    bool handlePending();
    bool eventsWaiting() const;
    void blockWatched(std::vector<pollfd>& fds, int timeoutMs);
    void blockUnwatched(std::vector<pollfd>& fds, int timeoutMs);
    void pollFor(std::vector<pollfd>& fds, int timeoutMs);
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleButton(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void keepPosition(int insideX, int insideY);
    void redrawAll();
    void copyToWindow(const std::vector<DamageRect>& rects);
    void saveScreenshot();
    void showInTitle(const std::string& text);
    int untilTitleReturns(int timeoutMs) const;
    void restoreTitleWhenDue();

    WindowSetup setup_;
    ScaledView view_;
    ScreenImage shown_;
    bool presented_ = false;  // shown_ holds a picture the host drew
    bool penDown_ = false;
    WindowPlace place_;
    std::optional<std::chrono::steady_clock::time_point> titleReturns_;
    _XDisplay* display_ = nullptr;  // the X connection, polled beside the loop's own descriptors
    SDL_Window* window_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* wait_ = nullptr;
    unsigned audio_ = 0;
};

}  // namespace vlt::display
