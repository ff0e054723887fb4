#include "controls/Control.h"

#include "controls/WindowText.h"

namespace vlt::controls {

namespace {

PenEvent penOf(WPARAM wParam, LPARAM lParam) {
    return {{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, (wParam & MK_SHIFT) != 0};
}

}  // namespace

LRESULT Control::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    PenEvent pen = penOf(wParam, lParam);
    auto used = [&](bool taken) { return taken ? 0 : defaultHandling(message, wParam, lParam); };
    switch (message) {
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return dialogCode();
    case WM_LBUTTONDOWN: pressPen(penDown(pen)); return 0;
    case WM_LBUTTONDBLCLK: pressPen(penDoubleTap(pen)); return 0;
    case WM_MOUSEMOVE:
        if (wParam & MK_LBUTTON && GetCapture() == window_) penMove(pen);
        return 0;
    case WM_LBUTTONUP: liftPen(pen); return 0;
    case WM_CAPTURECHANGED: loseCapture(); return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return used(keyDown(wParam, message == WM_SYSKEYDOWN));
    case WM_KEYUP: return used(keyUp(wParam));
    case WM_CHAR: return used(character(char16_t(wParam)));
    case WM_SETFOCUS:
    case WM_KILLFOCUS: focusChanged(message == WM_SETFOCUS); return 0;
    case WM_TIMER: return used(timer(UINT_PTR(wParam)));
    }
    return ownMessage(message, wParam, lParam);
}

LRESULT Control::ownMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (lParam) invalidate();
        return 0;
    case WM_GETFONT: return LRESULT(font_);
    case WM_ENABLE: invalidate(); break;
    case WM_SETTEXT: {
        LRESULT result = defaultHandling(message, wParam, lParam);
        invalidate();
        return result;
    }
    }
    return defaultHandling(message, wParam, lParam);
}

// A control that holds the capture already (a drop-down list) keeps it when the pen lifts.
void Control::pressPen(bool follow) {
    if (!follow) return;
    followingPen_ = true;
    tookCapture_ = GetCapture() != window_;
    if (tookCapture_) SetCapture(window_);
}

// The capture goes back before the control acts, so a dialog the tap opens gets the pen.
void Control::liftPen(PenEvent pen) {
    pen.followed = followingPen_;
    if (tookCapture_ && GetCapture() == window_) {
        givingBackCapture_ = true;
        ReleaseCapture();
        givingBackCapture_ = false;
    }
    followingPen_ = false;
    tookCapture_ = false;
    penUp(pen);
}

void Control::loseCapture() {
    if (givingBackCapture_) return;
    followingPen_ = false;
    tookCapture_ = false;
    captureLost();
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

int Control::textWidth(std::u16string_view run) const {
    HDC dc = GetDC(window_);
    selectFont(dc);
    SIZE extent{};
    GetTextExtentPoint32W(dc, run.data(), int(run.size()), &extent);
    ReleaseDC(window_, dc);
    return extent.cx;
}

void Control::paint() const {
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
