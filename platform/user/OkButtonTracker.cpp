#include "user/OkButtonTracker.h"

#include "user/WindowTree.h"

namespace vlt::user {

bool OkButtonTracker::track() {
    SetCapture(handle_);
    show(true);
    bool liftedOnButton = false;
    MSG msg;
    while (GetCapture() == handle_ && nextPenMessage(msg)) {
        if (msg.hwnd != handle_) continue;
        if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) {
            liftedOnButton = onButton(msg.pt);
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) show(onButton(msg.pt));
    }
    if (!windowTree().find(handle_)) return false;
    if (GetCapture() == handle_) ReleaseCapture();
    show(false);
    return liftedOnButton;
}

// Pen events that came in with the press, before the capture, were queued as non-client ones.
bool OkButtonTracker::nextPenMessage(MSG& msg) {
    if (PeekMessageW(&msg, handle_, WM_NCMOUSEMOVE, WM_NCLBUTTONUP, PM_REMOVE)) return true;
    if (GetMessageW(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST)) return true;
    PostQuitMessage(int(msg.wParam));
    return false;
}

bool OkButtonTracker::onButton(POINT screen) const {
    POINT corner = window_.windowScreenOrigin();
    return hitTest(window_.nonClientLayout(), {screen.x - corner.x, screen.y - corner.y}) == HTOKBUTTON;
}

void OkButtonTracker::show(bool pressed) {
    if (window_.okButtonPressed == pressed) return;
    window_.okButtonPressed = pressed;
    paintNonClient(window_);
}

}  // namespace vlt::user
