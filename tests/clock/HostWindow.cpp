/*
 * Backs a visible 240 x 294 popup window whose window procedure merges the update rectangle of
 * every WM_PAINT into one file-level record. takePaintedArea clears that record, dispatches
 * whatever the thread has queued and hands back what built up meanwhile. fill and at draw into and
 * read from the window through a device context borrowed for each call.
 */
#include "HostWindow.h"

namespace clocktest {

namespace {

// Empty means nothing has been painted since the last take. It is a single record shared by every
// window of the class.
std::optional<RECT> painted;

LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    // BeginPaint validates the update region, so the same area is not reported again on a later
    // dispatch.
    BeginPaint(window, &paint);
    // Paints of {0,0,10,10} and then {20,20,30,30} merge into their bounding box {0,0,30,30}.
    if (painted)
        UnionRect(&*painted, &*painted, &paint.rcPaint);
    else
        painted = paint.rcPaint;
    EndPaint(window, &paint);
    return 0;
}

const WCHAR kClassName[] = u"HorlanTestHost";

}  // namespace

HostWindow::HostWindow() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = hostProc;
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, kClassName, u"host", WS_POPUP | WS_VISIBLE, 0, 0, 240, 294, nullptr, nullptr,
                              nullptr, nullptr);
    // Drains the new window's first paint, so the first take in a test reports only what the test
    // caused.
    takePaintedArea();
}

HostWindow::~HostWindow() {
    DestroyWindow(window_);
    UnregisterClassW(kClassName, nullptr);
}

std::optional<RECT> HostWindow::takePaintedArea() {
    painted.reset();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    // Hands the box back and leaves the record empty for the next take.
    return std::exchange(painted, std::nullopt);
}

void HostWindow::fill(COLORREF color) {
    HDC dc = GetDC(window_);
    HBRUSH brush = CreateSolidBrush(color);
    // The same size the window is created with.
    const RECT all = {0, 0, 240, 294};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ReleaseDC(window_, dc);
}

COLORREF HostWindow::at(int x, int y) const {
    HDC dc = GetDC(window_);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(window_, dc);
    return color;
}

}  // namespace clocktest
