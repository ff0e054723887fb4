// The device screen in an SDL2 window: integer scale, the mouse as the stylus, keys and text
// input, the wait cursor and an audible beep.
#pragma once

#include "display/DisplayBackend.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace vlt::display {

class SdlBackend : public DisplayBackend {
public:
    // Null, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<SdlBackend> open(int width, int height, int scale, std::string& error);
    ~SdlBackend() override;

    bool isHeadless() const override { return false; }
    void present(const ScreenImage& screen) override;
    void setCursor(CursorShape shape) override;
    void beep() override;

protected:
    void block(std::vector<pollfd>& fds, int timeoutMs) override;

private:
    SdlBackend(int scale) : scale_(scale) {}
    bool waitForSdl(const std::vector<pollfd>& fds, int timeoutMs, SDL_Event& event);
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void redraw();

    int scale_;
    bool penDown_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* wait_ = nullptr;
    unsigned audio_ = 0;
    uint32_t wakeEvent_ = 0;
};

}  // namespace vlt::display
