#include "controls/ButtonControl.h"

#include "controls/StylePainter.h"

namespace vlt::controls {

bool ButtonControl::isCheckBox(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
           type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

LRESULT ButtonControl::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paint([this](HDC dc, const RECT& client) { draw(dc, client); }); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return dialogCode();
    case WM_NCHITTEST: return kind() == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (kind() == BS_GROUPBOX) return 0;
        SetFocus(window());
        SetCapture(window());
        tracking_ = true;
        press(true);
        return 0;
    case WM_MOUSEMOVE:
        if (tracking_) press(contains(lParam));
        return 0;
    case WM_LBUTTONUP: release(lParam); return 0;
    case WM_CAPTURECHANGED: tracking_ = false; press(false); return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) press(true);
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && pressed_) {
            press(false);
            click();
        }
        return 0;
    case BM_CLICK: click(); return 0;
    case BM_GETCHECK: return check_;
    case BM_SETCHECK:
        check_ = UINT(wParam) & (BST_CHECKED | BST_INDETERMINATE);
        invalidate();
        return 0;
    case BM_GETSTATE: return check_ | (pressed_ ? BST_PUSHED : 0) | (focused() ? BST_FOCUS : 0);
    case BM_SETSTATE: press(wParam != 0); return 0;
    case BM_SETSTYLE:
        SetWindowLongW(window(), GWL_STYLE, LONG((style() & ~0xFFFFu) | (DWORD(wParam) & 0xFFFF)));
        if (lParam) invalidate();
        return 0;
    }
    return Control::handle(message, wParam, lParam);
}

LRESULT ButtonControl::dialogCode() const {
    switch (kind()) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}

void ButtonControl::press(bool down) {
    if (pressed_ == down) return;
    pressed_ = down;
    invalidate();
}

bool ButtonControl::contains(LPARAM position) const {
    RECT client;
    GetClientRect(window(), &client);
    return PtInRect(&client, {GET_X_LPARAM(position), GET_Y_LPARAM(position)});
}

void ButtonControl::release(LPARAM position) {
    if (!tracking_) return;
    bool wasPressed = pressed_;
    tracking_ = false;
    press(false);
    ReleaseCapture();
    if (wasPressed && contains(position)) click();
}

void ButtonControl::click() {
    if (kind() == BS_AUTOCHECKBOX) SendMessageW(window(), BM_SETCHECK, check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    if (kind() == BS_AUTORADIOBUTTON) SendMessageW(window(), BM_SETCHECK, BST_CHECKED, 0);
    notifyCommand(BN_CLICKED);
}

void ButtonControl::draw(HDC dc, const RECT& client) const {
    ButtonLook look{pressed_, kind() == BS_DEFPUSHBUTTON, focused(), bool(IsWindowEnabled(window()))};
    switch (kind()) {
    case BS_OWNERDRAW: drawOwner(dc, client); return;
    case BS_GROUPBOX:
        StylePainter::groupBox(dc, client, text());
        return;
    }
    if (isCheckBox(style())) {
        StylePainter::fill(dc, client, StylePainter::faceColor);
        StylePainter::checkBox(dc, client, text(), check_ == BST_CHECKED, look);
        return;
    }
    StylePainter::pushButton(dc, client, text(), look);
}

void ButtonControl::drawOwner(HDC dc, const RECT& client) const {
    UINT state = (pressed_ ? ODS_SELECTED : 0) | (focused() ? ODS_FOCUS : 0) |
                 (IsWindowEnabled(window()) ? 0 : ODS_DISABLED);
    DRAWITEMSTRUCT item{ODT_BUTTON, UINT(id()), 0, ODA_DRAWENTIRE, state, window(), dc, client, 0};
    SendMessageW(GetParent(window()), WM_DRAWITEM, WPARAM(id()), LPARAM(&item));
}

}  // namespace vlt::controls
