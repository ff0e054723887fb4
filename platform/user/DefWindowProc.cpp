// What a window does with a message its own procedure leaves alone.
#include "runtime/TextBuffer.h"
#include "runtime/Utf.h"
#include "user/OkButtonTracker.h"
#include "user/WindowTree.h"

using namespace vlt::user;

namespace {

LRESULT eraseBackground(Window& window, HDC dc) {
    HBRUSH brush = window.windowClass().background;
    if (!brush) return 0;
    RECT client = window.clientRect();
    FillRect(dc, &client, brush);
    return 1;
}

bool hasCaption(const Window& window) {
    RECT caption = window.nonClientLayout().caption;
    return !IsRectEmpty(&caption);
}

LRESULT hitTestAt(Window& window, LPARAM screenPoint) {
    POINT corner = window.windowScreenOrigin();
    return hitTest(window.nonClientLayout(), {GET_X_LPARAM(screenPoint) - corner.x, GET_Y_LPARAM(screenPoint) - corner.y});
}

}  // namespace

VLT_API LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = windowTree().find(handle);
    if (!window) return 0;
    switch (message) {
    case WM_CLOSE: DestroyWindow(handle); return 0;
    case WM_ERASEBKGND: return eraseBackground(*window, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        return 0;
    }
    case WM_NCHITTEST: return hitTestAt(*window, lParam);
    case WM_NCPAINT: paintNonClient(*window); return 0;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTOKBUTTON && OkButtonTracker(*window).track()) PostMessageW(handle, WM_COMMAND, IDOK, 0);
        return 0;
    case WM_SETTEXT:
        window->text = vlt::utf16View(reinterpret_cast<LPCWSTR>(lParam));
        if (hasCaption(*window) && window->visible()) window->frameNeedsPaint = true;
        return TRUE;
    case WM_GETTEXT: return LRESULT(vlt::copyToBuffer(window->text, reinterpret_cast<WCHAR*>(lParam), wParam));
    case WM_GETTEXTLENGTH: return LRESULT(window->text.size());
    }
    return 0;
}
