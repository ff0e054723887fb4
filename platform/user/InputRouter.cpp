#include "user/InputRouter.h"

#include "system/ClockSource.h"
#include "user/MessageQueue.h"
#include "user/WindowTree.h"

#include <cstdlib>

namespace vlt::user {
namespace {

constexpr int kDoubleClickSlop = 4;

MSG messageFor(HWND window, UINT message, WPARAM wParam, LPARAM lParam, POINT screen) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = DWORD(clock::nowMs());
    msg.pt = screen;
    return msg;
}

// The application's window: the topmost one that no other window owns.
Window* mainWindow() {
    const auto& tops = windowTree().topLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (!(*it)->owner) return *it;
    return nullptr;
}

}  // namespace

void InputRouter::deliver(const display::DeviceEvent& event) {
    using Kind = display::DeviceEvent::Kind;
    switch (event.kind) {
    case Kind::PenDown:
    case Kind::PenMove:
    case Kind::PenUp:
    case Kind::RightDown:
    case Kind::RightUp: deliverPen(event); break;
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::Char: deliverKey(event); break;
    case Kind::Close:
        if (Window* main = mainWindow()) messageQueue().post(messageFor(main->handle(), WM_CLOSE, 0, 0, {}));
        break;
    }
}

Window* InputRouter::penTarget(POINT screen) const {
    if (Window* captured = windowTree().find(capture_)) return captured;
    Window* under = windowTree().windowAt(screen);
    return under && under->enabled() ? under : nullptr;
}

UINT InputRouter::downMessage(Window& target, POINT screen, uint64_t now) {
    bool isDouble = (target.windowClass().style & CS_DBLCLKS) && lastClick_.window == target.handle() &&
                    now - lastClick_.timeMs <= GetDoubleClickTime() && std::abs(screen.x - lastClick_.at.x) <= kDoubleClickSlop &&
                    std::abs(screen.y - lastClick_.at.y) <= kDoubleClickSlop;
    // A third press starts a new pair rather than making a second double click.
    lastClick_ = isDouble ? Click{} : Click{target.handle(), screen, now};
    return isDouble ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
}

void InputRouter::deliverPen(const display::DeviceEvent& event) {
    using Kind = display::DeviceEvent::Kind;
    POINT screen{event.x, event.y};
    Window* target = penTarget(screen);
    if (event.kind == Kind::PenDown) penDown_ = true;
    if (event.kind == Kind::PenUp) penDown_ = false;
    if (event.kind == Kind::RightDown) rightDown_ = true;
    if (event.kind == Kind::RightUp) rightDown_ = false;
    if (!target) return;
    POINT corner = target->windowScreenOrigin();
    int hit = hitTest(target->nonClientLayout(), {screen.x - corner.x, screen.y - corner.y});
    if (hit != HTCLIENT && target->handle() != capture_) {
        if (UINT message = nonClientMessage(event.kind))
            post(messageFor(target->handle(), message, WPARAM(hit), MAKELPARAM(screen.x, screen.y), screen));
        return;
    }
    UINT message = event.kind == Kind::PenDown ? downMessage(*target, screen, clock::nowMs()) : clientMessage(event.kind);
    POINT origin = target->screenOrigin();
    LPARAM where = MAKELPARAM(screen.x - origin.x, screen.y - origin.y);
    WPARAM buttons = (penDown_ ? MK_LBUTTON : 0) | (rightDown_ ? MK_RBUTTON : 0) | (arrived_.isDown(VK_SHIFT) ? MK_SHIFT : 0);
    post(messageFor(target->handle(), message, buttons, where, screen));
}

UINT InputRouter::clientMessage(display::DeviceEvent::Kind kind) {
    using Kind = display::DeviceEvent::Kind;
    switch (kind) {
    case Kind::PenMove: return WM_MOUSEMOVE;
    case Kind::PenUp: return WM_LBUTTONUP;
    case Kind::RightDown: return WM_RBUTTONDOWN;
    default: return WM_RBUTTONUP;
    }
}

UINT InputRouter::nonClientMessage(display::DeviceEvent::Kind kind) {
    using Kind = display::DeviceEvent::Kind;
    switch (kind) {
    case Kind::PenDown: return WM_NCLBUTTONDOWN;
    case Kind::PenMove: return WM_NCMOUSEMOVE;
    case Kind::PenUp: return WM_NCLBUTTONUP;
    default: return 0;
    }
}

Window* InputRouter::keyTarget() const {
    if (Window* focused = windowTree().find(focus_)) return focused;
    const auto& tops = windowTree().topLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if ((*it)->ownVisible() && (*it)->ownEnabled()) return *it;
    return nullptr;
}

void InputRouter::deliverKey(const display::DeviceEvent& event) {
    using Kind = display::DeviceEvent::Kind;
    if (event.kind == Kind::KeyDown) arrived_.press(event.virtualKey);
    if (event.kind == Kind::KeyUp) arrived_.release(event.virtualKey);
    Window* target = keyTarget();
    if (!target) return;
    if (event.kind == Kind::Char) {
        post(messageFor(target->handle(), WM_CHAR, event.unit, 1, {}));
        return;
    }
    bool up = event.kind == Kind::KeyUp;
    // Keys pressed while Alt is held, and Alt itself, arrive as system keys (bit 29: Alt down).
    bool alt = arrived_.isDown(VK_MENU) || event.virtualKey == VK_MENU;
    LPARAM flags = 1 | (up ? (LPARAM(3) << 30) : 0) | (event.textFollows ? kTextFollowsBit : 0) |
                   (arrived_.isDown(VK_MENU) ? LPARAM(1) << 29 : 0);
    UINT message = alt ? (up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (up ? WM_KEYUP : WM_KEYDOWN);
    post(messageFor(target->handle(), message, event.virtualKey, flags, {}));
}

void InputRouter::post(const MSG& msg) const { messageQueue().postInput(msg, arrived_); }

HWND InputRouter::setCapture(HWND window) {
    HWND previous = capture_;
    capture_ = window;
    if (previous && previous != window) SendMessageW(previous, WM_CAPTURECHANGED, 0, LPARAM(window));
    return previous;
}

void InputRouter::releaseCapture() {
    HWND previous = capture_;
    capture_ = nullptr;
    if (previous) SendMessageW(previous, WM_CAPTURECHANGED, 0, 0);
}

HWND InputRouter::setFocus(HWND window) {
    HWND previous = focus_;
    if (previous == window) return previous;
    focus_ = window;
    if (previous && windowTree().find(previous)) SendMessageW(previous, WM_KILLFOCUS, WPARAM(window), 0);
    if (window && focus_ == window) SendMessageW(window, WM_SETFOCUS, WPARAM(previous), 0);
    return previous;
}

void InputRouter::takeFocusFrom(Window& window, HWND successor) {
    Window* focused = windowTree().find(focus_);
    if (focused && (focused == &window || focused->isDescendantOf(&window))) setFocus(successor);
}

void InputRouter::forget(HWND window) {
    if (capture_ == window) capture_ = nullptr;
    if (focus_ == window) focus_ = nullptr;
    if (lastClick_.window == window) lastClick_ = {};
}

InputRouter& inputRouter() {
    static InputRouter router;
    return router;
}

}  // namespace vlt::user
