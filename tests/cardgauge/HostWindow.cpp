/*
 * Creates a visible 400 by 400 popup, of a window class registered once per process with
 * DefWindowProcW, and reports the area invalidated on it. The constructor validates the new window
 * so its creation does not count as invalidation. takeInvalidArea pairs BeginPaint with EndPaint,
 * which both reports and clears the pending area.
 */
#include "HostWindow.h"

namespace cardgauge::test {

namespace {

constexpr WCHAR kClassName[] = u"CapameterTestHost";

const WCHAR* hostClass() {
    // The static initializer runs once, so later windows reuse the registration, or its failure.
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = kClassName;
        return RegisterClassW(&windowClass) != 0;
    }();
    return registered ? kClassName : nullptr;
}

}  // namespace

HostWindow::HostWindow() {
    window_ = CreateWindowExW(0, hostClass(), u"host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr,
                              nullptr, nullptr);
    ValidateRect(window_, nullptr);
}

HostWindow::~HostWindow() { DestroyWindow(window_); }

RECT HostWindow::takeInvalidArea() {
    PAINTSTRUCT paint;
    BeginPaint(window_, &paint);
    EndPaint(window_, &paint);
    return paint.rcPaint;
}

}  // namespace cardgauge::test
