// The stylus capture, the keyboard focus and the key state.
#include "user/InputRouter.h"
#include "user/WindowTree.h"

using namespace vlt::user;

VLT_API HWND SetCapture(HWND window) {
    if (!windowTree().findOrFail(window)) return nullptr;
    return inputRouter().setCapture(window);
}

VLT_API BOOL ReleaseCapture() {
    inputRouter().releaseCapture();
    return TRUE;
}

VLT_API HWND GetCapture() { return inputRouter().capture(); }

VLT_API HWND SetFocus(HWND window) {
    if (!window) return inputRouter().setFocus(nullptr);
    Window* target = windowTree().findOrFail(window);
    if (!target) return nullptr;
    if (!target->enabled()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return inputRouter().setFocus(window);
}

VLT_API HWND GetFocus() { return inputRouter().focus(); }

VLT_API SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 0xFF) return 0;
    return inputRouter().currentKeys().isDown(BYTE(virtualKey)) ? SHORT(0x8000) : 0;
}
