#include "host/Taskbar.h"

#include "runtime/Utf.h"

#include <cstdio>
#include <string>

namespace vlt::host {
namespace {

constexpr COLORREF kBarColor = RGB(0x20, 0x20, 0x28);
constexpr COLORREF kTextColor = RGB(0xF0, 0xF0, 0xF0);
const WCHAR kClassName[] = u"VeltrandTaskbar";

void drawText(HDC dc, const std::string& text, RECT box, UINT alignment) {
    std::u16string wide = toUtf16(text);
    DrawTextW(dc, wide.c_str(), int(wide.size()), &box, alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

void Taskbar::create(int screenWidth) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Taskbar::procedure;
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, kClassName, u"Taskbar", WS_POPUP | WS_VISIBLE, 0, 0, screenWidth, kHeight, nullptr,
                              nullptr, nullptr, this);
}

void Taskbar::showPage(int page) {
    page_ = page;
    InvalidateRect(window_, nullptr, FALSE);
}

void Taskbar::tick() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    if (std::pair(now.wHour, now.wMinute) != shown_) InvalidateRect(window_, nullptr, FALSE);
}

void Taskbar::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    RECT bar;
    GetClientRect(window_, &bar);
    HBRUSH brush = CreateSolidBrush(kBarColor);
    FillRect(dc, &bar, brush);
    DeleteObject(brush);

    SYSTEMTIME now;
    GetLocalTime(&now);
    shown_ = {now.wHour, now.wMinute};
    char clock[8];
    snprintf(clock, sizeof clock, "%02u:%02u", unsigned(now.wHour % 100), unsigned(now.wMinute % 100));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTextColor);
    InflateRect(&bar, -6, 0);
    drawText(dc, clock, bar, DT_LEFT);
    drawText(dc, "Page " + std::to_string(page_), bar, DT_RIGHT);
    EndPaint(window_, &ps);
}

LRESULT CALLBACK Taskbar::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWL_USERDATA, LONG_PTR(create->lpCreateParams));
        return 0;
    }
    auto* self = reinterpret_cast<Taskbar*>(GetWindowLongPtrW(window, GWL_USERDATA));
    if (message == WM_PAINT && self) {
        self->paint();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vlt::host
