#include "support/HostWindow.h"

#include <utility>

namespace vlt::test {

namespace {

constexpr WCHAR kClassName[] = u"VltTestHost";

// Each paint adds its area to the painted area of the window's HostWindow.
LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* painted = reinterpret_cast<std::optional<RECT>*>(GetWindowLongPtrW(window, GWL_USERDATA));
    if (message != WM_PAINT || !painted) return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    if (*painted) UnionRect(&**painted, &**painted, &paint.rcPaint);
    else *painted = paint.rcPaint;
    EndPaint(window, &paint);
    return 0;
}

const WCHAR* hostClass() {
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = hostProc;
        windowClass.lpszClassName = kClassName;
        return RegisterClassW(&windowClass) != 0;
    }();
    return registered ? kClassName : nullptr;
}

}  // namespace

HostWindow::HostWindow(int width, int height) {
    window_ = CreateWindowExW(0, hostClass(), u"host", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                              nullptr, nullptr);
    SetWindowLongPtrW(window_, GWL_USERDATA, LONG_PTR(&painted_));
    ValidateRect(window_, nullptr);
}

HostWindow::~HostWindow() { DestroyWindow(window_); }

std::optional<RECT> HostWindow::takePaintedArea() {
    painted_.reset();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    return std::exchange(painted_, std::nullopt);
}

RECT HostWindow::takeInvalidArea() {
    PAINTSTRUCT paint;
    BeginPaint(window_, &paint);
    EndPaint(window_, &paint);
    return paint.rcPaint;
}

void HostWindow::fill(COLORREF color) {
    HDC dc = GetDC(window_);
    HBRUSH brush = CreateSolidBrush(color);
    RECT all;
    GetClientRect(window_, &all);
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

}  // namespace vlt::test
