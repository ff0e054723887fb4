#include "controls/Control.h"

#include "controls/WindowText.h"

namespace vlt::controls {

LRESULT Control::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (lParam) invalidate();
        return 0;
    case WM_GETFONT: return LRESULT(font_);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: invalidate(); break;
    case WM_SETTEXT: {
        LRESULT result = defaultHandling(message, wParam, lParam);
        invalidate();
        return result;
    }
    }
    return defaultHandling(message, wParam, lParam);
}

std::u16string Control::text() const {
    return windowText(window_);
}

LRESULT Control::notifyCommand(UINT code) const {
    return SendMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(id(), code), LPARAM(window_));
}

LRESULT Control::notify(UINT code) const {
    NMHDR header{window_, UINT_PTR(id()), code};
    return notify(header);
}

LRESULT Control::notify(NMHDR& header) const {
    header.hwndFrom = window_;
    header.idFrom = UINT_PTR(id());
    return SendMessageW(GetParent(window_), WM_NOTIFY, WPARAM(header.idFrom), LPARAM(&header));
}

void Control::selectFont(HDC dc) const {
    if (font_) SelectObject(dc, font_);
}

TEXTMETRICW Control::fontMetrics() const {
    HDC dc = GetDC(window_);
    selectFont(dc);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    ReleaseDC(window_, dc);
    return metrics;
}

void Control::paint(const std::function<void(HDC, const RECT&)>& draw) const {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    if (dc) {
        selectFont(dc);
        RECT client;
        GetClientRect(window_, &client);
        draw(dc, client);
    }
    EndPaint(window_, &ps);
}

}  // namespace vlt::controls
