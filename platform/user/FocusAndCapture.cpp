// The stylus capture and the keyboard focus.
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
    if (window && !windowTree().findOrFail(window)) return nullptr;
    return inputRouter().setFocus(window);
}

VLT_API HWND GetFocus() { return inputRouter().focus(); }
