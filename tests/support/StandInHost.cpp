#include "support/StandInHost.h"

#include <utility>

namespace vlt::test {

namespace {

constexpr WCHAR kClassName[] = u"VltStandInHost";
constexpr UINT_PTR kTickTimer = 1;

const WCHAR* hostClass(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = procedure;
        windowClass.lpszClassName = kClassName;
        return RegisterClassW(&windowClass) != 0;
    }();
    return registered ? kClassName : nullptr;
}

}  // namespace

StandInHost::StandInHost(int width, int height) : area_{0, 0, width, height} {
    window_ = CreateWindowExW(0, hostClass(&procedure), u"host", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                              nullptr, nullptr, nullptr);
    SetWindowLongPtrW(window_, GWL_USERDATA, LONG_PTR(this));
    ValidateRect(window_, nullptr);
}

StandInHost::~StandInHost() {
    KillTimer(window_, kTickTimer);
    DestroyWindow(window_);
}

void StandInHost::tickEverySecond() { SetTimer(window_, kTickTimer, 1000, nullptr); }

LRESULT CALLBACK StandInHost::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<StandInHost*>(GetWindowLongPtrW(window, GWL_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    const HostedModule& module = self->module_;
    switch (message) {
    case WM_PAINT: self->paint(); return 0;
    case WM_TIMER:
        ++self->ticks_;
        if (module.timer) module.timer(window, 1);
        return 0;
    case WM_LBUTTONDOWN:
        if (module.tapDown) module.tapDown(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (module.tapUp) module.tapUp(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &self->area_);
        return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Each paint adds its area to the painted area.
void StandInHost::paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    if (module_.paint) module_.paint(0, dc, &area_);
    if (painted_) UnionRect(&*painted_, &*painted_, &paint.rcPaint);
    else painted_ = paint.rcPaint;
    EndPaint(window_, &paint);
    ++paintCount_;
}

std::optional<RECT> StandInHost::takePaintedArea() {
    painted_.reset();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    return std::exchange(painted_, std::nullopt);
}

RECT StandInHost::takeInvalidArea() {
    PAINTSTRUCT paint;
    BeginPaint(window_, &paint);
    EndPaint(window_, &paint);
    return paint.rcPaint;
}

int StandInHost::takePaintCount() { return std::exchange(paintCount_, 0); }

void StandInHost::fill(COLORREF color) {
    HDC dc = GetDC(window_);
    HBRUSH brush = CreateSolidBrush(color);
    RECT all;
    GetClientRect(window_, &all);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ReleaseDC(window_, dc);
}

COLORREF StandInHost::at(int x, int y) const {
    HDC dc = GetDC(window_);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(window_, dc);
    return color;
}

}  // namespace vlt::test
