// The device screen in an SDL2 window without GL: the window surface, only what changed copied
// to it, at a whole-number scale, centred in a window of any size. The mouse is the stylus; keys,
// text input, the wait cursor and an audible beep; F12 saves a screenshot.
#pragma once

#include "display/DisplayBackend.h"
#include "display/ScaledView.h"
#include "display/ScreenDiff.h"
#include "display/WindowBackend.h"

#include <memory>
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
    bool handlePending();
    bool eventsWaiting() const;
    void blockUnwatched(std::vector<pollfd>& fds, int timeoutMs);
    void pollFor(std::vector<pollfd>& fds, int timeoutMs);
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleButton(const SDL_Event& event);
    void redrawAll();
    void copyToWindow(const std::vector<DamageRect>& rects);
    void saveScreenshot();

    WindowSetup setup_;
    ScaledView view_;
    ScreenImage shown_;
    bool penDown_ = false;
    _XDisplay* display_ = nullptr;  // the X connection, polled beside the loop's own descriptors
    SDL_Window* window_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* wait_ = nullptr;
    unsigned audio_ = 0;
};

}  // namespace vlt::display
