#include "controls/Dialog.h"

#include "controls/DefaultFrame.h"
#include "controls/DialogNavigation.h"
#include "controls/StylePainter.h"

namespace vlt::controls {

namespace {

// Messages whose answer is the dialog procedure's return value itself, not DWL_MSGRESULT.
bool answersDirectly(UINT message) {
    return message == WM_INITDIALOG || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLOREDIT ||
           message == WM_CTLCOLORBTN;
}

}  // namespace

Dialog::~Dialog() {
    if (font_) DeleteObject(font_);
}

Dialog* Dialog::of(HWND window) {
    if (!IsWindow(window) || GetWindowLongPtrW(window, GWL_WNDPROC) != LONG_PTR(&windowProc)) return nullptr;
    return reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, stateSlot));
}

void Dialog::end(INT_PTR result) {
    ended_ = true;
    result_ = result;
    // Enabled before the dialog hides, so it is the owner that comes back to the front.
    enableOwner();
    ShowWindow(window_, SW_HIDE);
    restoreFocus();
}

void Dialog::beginModal(HWND owner) {
    focusBefore_ = GetFocus();
    ReleaseCapture();
    if (!owner || !IsWindowEnabled(owner)) return;
    EnableWindow(owner, FALSE);
    disabledOwner_ = owner;
}

void Dialog::enableOwner() {
    if (disabledOwner_ && IsWindow(disabledOwner_)) EnableWindow(disabledOwner_, TRUE);
    disabledOwner_ = nullptr;
}

// Unless the dialog procedure sent the focus elsewhere, it goes back to where it was.
void Dialog::restoreFocus() {
    HWND focus = GetFocus();
    bool focusHere = !focus || focus == window_ || IsChild(window_, focus);
    if (focusHere && focusBefore_ && IsWindow(focusBefore_)) SetFocus(focusBefore_);
    focusBefore_ = nullptr;
}

LRESULT CALLBACK Dialog::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(window, DWL_DLGPROC));
    if (procedure) {
        INT_PTR handled = procedure(window, message, wParam, lParam);
        if (answersDirectly(message)) return handled;
        if (handled) return IsWindow(window) ? GetWindowLongPtrW(window, DWL_MSGRESULT) : 0;
    }
    Dialog* dialog = of(window);
    if (!dialog) return DefWindowProcW(window, message, wParam, lParam);
    return dialog->defaultHandling(message, wParam, lParam);
}

LRESULT Dialog::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: eraseWithFace(reinterpret_cast<HDC>(wParam)); return 1;
    case WM_CLOSE: PostMessageW(window_, WM_COMMAND, IDCANCEL, 0); return 0;
    case WM_GETFONT: return LRESULT(font_);
    case DM_GETDEFID: return defaultId_ ? MAKELRESULT(defaultId_, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        defaultId_ = int(wParam);
        defaultButtonChanged(window_);
        return TRUE;
    case WM_NEXTDLGCTL: focusNext(wParam, lParam); return 0;
    case WM_DESTROY: {
        enableOwner();
        restoreFocus();
        LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
        SetWindowLongPtrW(window_, stateSlot, 0);
        delete this;
        return result;
    }
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// lParam's low word says whether wParam is the control itself or the direction (non-zero: back).
void Dialog::focusNext(WPARAM wParam, LPARAM lParam) {
    HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam) : nextTabStop(window_, GetFocus(), wParam != 0);
    focusControl(target);
}

// Erasing, not painting, lays the face: a procedure that paints part of its client area
// itself still finds the rest grey.
void Dialog::eraseWithFace(HDC dc) const {
    RECT client;
    GetClientRect(window_, &client);
    StylePainter::fill(dc, client, StylePainter::faceColor);
}

}  // namespace vlt::controls
