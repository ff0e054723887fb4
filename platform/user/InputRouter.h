// Turns what the display back-end reports into window messages: the stylus to the window under
// it or to the capture window, keys and characters to the focus window.
#pragma once

#include "display/DeviceEvent.h"
#include "user/KeyState.h"
#include "user/Window.h"

#include <cstdint>

namespace vlt::user {

// Bit 25 of a key message's lParam is reserved in Win32; here it marks a key whose character
// the back-end reports on its own, so TranslateMessage makes none.
inline constexpr LPARAM kTextFollowsBit = LPARAM(1) << 25;

class InputRouter {
public:
    void deliver(const display::DeviceEvent& event);

    HWND capture() const { return capture_; }
    HWND setCapture(HWND window);
    void releaseCapture();
    HWND focus() const { return focus_; }
    HWND setFocus(HWND window);
    // The focus leaves a window that is hidden or disabled, and its descendants, for `successor`.
    void takeFocusFrom(Window& window, HWND successor);
    // A window is going away: nothing may point at it any more.
    void forget(HWND window);

    // The keys as of the input message being handled, which GetKeyState answers; they become
    // current when that message is taken from the queue, so keys that came in later do not count.
    const KeyState& currentKeys() const { return current_; }
    void makeCurrent(const KeyState& keys) { current_ = keys; }

private:
    void deliverPen(const display::DeviceEvent& event);
    void deliverKey(const display::DeviceEvent& event);
    void post(const MSG& msg) const;
    Window* penTarget(POINT screen) const;
    Window* keyTarget() const;
    UINT downMessage(Window& target, POINT screen, uint64_t now);
    static UINT clientMessage(display::DeviceEvent::Kind kind);
    // 0 for the right button, which the non-client area ignores.
    static UINT nonClientMessage(display::DeviceEvent::Kind kind);

    HWND capture_ = nullptr;
    HWND focus_ = nullptr;
    bool penDown_ = false;
    bool rightDown_ = false;
    KeyState arrived_;  // as of the latest input from the back-end
    KeyState current_;
    struct Click {
        HWND window = nullptr;
        POINT at{};
        uint64_t timeMs = 0;
    } lastClick_;
};

InputRouter& inputRouter();

}  // namespace vlt::user
