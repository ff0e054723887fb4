// Invalidation, painting and device contexts of windows.
#include "user/PaintScheduler.h"
#include "user/WindowTree.h"

using namespace vlt::user;

VLT_API BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
    if (!handle) {
        for (Window* top : windowTree().topLevels()) paintScheduler().invalidate(*top, nullptr, erase);
        return TRUE;
    }
    Window* window = windowTree().findOrFail(handle);
    if (!window) return FALSE;
    paintScheduler().invalidate(*window, rect, erase);
    return TRUE;
}

VLT_API BOOL ValidateRect(HWND handle, const RECT* rect) {
    Window* window = windowTree().findOrFail(handle);
    if (!window) return FALSE;
    paintScheduler().validate(*window, rect);
    return TRUE;
}

VLT_API BOOL UpdateWindow(HWND handle) {
    Window* window = windowTree().findOrFail(handle);
    if (!window) return FALSE;
    if (!IsRectEmpty(&window->invalid) && window->visible()) SendMessageW(handle, WM_PAINT, 0, 0);
    return TRUE;
}

VLT_API HDC BeginPaint(HWND handle, LPPAINTSTRUCT paint) {
    Window* window = windowTree().findOrFail(handle);
    if (!window || !paint) return nullptr;
    return paintScheduler().beginPaint(*window, *paint);
}

VLT_API BOOL EndPaint(HWND handle, const PAINTSTRUCT* paint) {
    if (!windowTree().findOrFail(handle) || !paint) return FALSE;
    paintScheduler().endPaint(*paint);
    return TRUE;
}

VLT_API HDC GetDC(HWND handle) {
    if (!handle) return paintScheduler().windowDC(nullptr);
    Window* window = windowTree().findOrFail(handle);
    return window ? paintScheduler().windowDC(window) : nullptr;
}

VLT_API int ReleaseDC(HWND, HDC dc) { return paintScheduler().releaseDC(dc) ? 1 : 0; }
