#include "controls/ButtonControl.h"

#include "controls/DefaultFrame.h"
#include "controls/DialogNavigation.h"
#include "controls/StylePainter.h"

#include <algorithm>

namespace vlt::controls {

bool ButtonControl::isCheckBox(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
           type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

LRESULT ButtonControl::ownMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST: return kind() == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
    // As a tap would: the focus comes first.
    case BM_CLICK:
        if (kind() == BS_GROUPBOX) return 0;
        SetFocus(window());
        click();
        return 0;
    case BM_GETCHECK: return check_;
    case BM_SETCHECK:
        check_ = std::min(UINT(wParam), highestCheck());
        invalidate();
        return 0;
    case BM_GETSTATE: return check_ | (pressed_ ? BST_PUSHED : 0) | (focused() ? BST_FOCUS : 0);
    case BM_SETSTATE: press(wParam != 0); return 0;
    case BM_SETSTYLE:
        SetWindowLongW(window(), GWL_STYLE, LONG((style() & ~0xFFFFu) | (DWORD(wParam) & 0xFFFF)));
        if (lParam) invalidate();
        return 0;
    }
    return Control::ownMessage(message, wParam, lParam);
}

bool ButtonControl::penDown(const PenEvent&) {
    if (kind() == BS_GROUPBOX) return false;
    SetFocus(window());
    press(true);
    return true;
}

// Radio and owner-drawn buttons, and any with BS_NOTIFY, report a double tap as such instead of
// taking its second tap as a press; the others take it as a second press.
bool ButtonControl::penDoubleTap(const PenEvent& pen) {
    const bool reportsDouble = (style() & BS_NOTIFY) || kind() == BS_RADIOBUTTON || kind() == BS_OWNERDRAW;
    if (!reportsDouble) return penDown(pen);
    notifyCommand(BN_DOUBLECLICKED);
    return false;
}

void ButtonControl::penUp(const PenEvent& pen) {
    if (!pen.followed) return;
    bool wasPressed = pressed_;
    press(false);
    if (wasPressed && contains(pen.at)) click();
}

bool ButtonControl::keyDown(WPARAM virtualKey, bool alt) {
    if (alt) return false;
    if (virtualKey == VK_SPACE) press(true);
    return true;
}

bool ButtonControl::keyUp(WPARAM virtualKey) {
    if (virtualKey == VK_SPACE && pressed_) {
        press(false);
        click();
    }
    return true;
}

void ButtonControl::focusChanged(bool gained) {
    if (kind() == BS_PUSHBUTTON || kind() == BS_DEFPUSHBUTTON) pushButtonFocusChanged(window(), gained);
    invalidate();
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

bool ButtonControl::contains(POINT point) const {
    RECT client;
    GetClientRect(window(), &client);
    return PtInRect(&client, point);
}

// Push buttons and group boxes hold no check; three-state kinds also hold BST_INDETERMINATE.
UINT ButtonControl::highestCheck() const {
    if (kind() == BS_3STATE || kind() == BS_AUTO3STATE) return BST_INDETERMINATE;
    return isCheckBox(style()) ? BST_CHECKED : BST_UNCHECKED;
}

void ButtonControl::click() {
    switch (kind()) {
    case BS_AUTOCHECKBOX: SendMessageW(window(), BM_SETCHECK, check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0); break;
    case BS_AUTO3STATE: SendMessageW(window(), BM_SETCHECK, (check_ + 1) % (BST_INDETERMINATE + 1), 0); break;
    case BS_AUTORADIOBUTTON: checkWithinGroup(); break;
    }
    notifyCommand(BN_CLICKED);
}

// An automatic radio button takes the check from the other automatic ones of its group.
void ButtonControl::checkWithinGroup() {
    for (HWND member : groupMembers(window())) {
        bool autoRadio = (GetWindowLongW(member, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
        if (member != window() && autoRadio) SendMessageW(member, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendMessageW(window(), BM_SETCHECK, BST_CHECKED, 0);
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
        StylePainter::checkBox(dc, client, text(), check_, look);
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
