#include "controls/Dialog.h"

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
    ShowWindow(window_, SW_HIDE);
}

void Dialog::disableOwner(HWND owner) {
    if (!owner || !IsWindowEnabled(owner)) return;
    EnableWindow(owner, FALSE);
    disabledOwner_ = owner;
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
    case WM_PAINT: paintFace(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_CLOSE: PostMessageW(window_, WM_COMMAND, IDCANCEL, 0); return 0;
    case WM_GETFONT: return LRESULT(font_);
    case DM_GETDEFID: return MAKELRESULT(defaultId_, DC_HASDEFID);
    case DM_SETDEFID: defaultId_ = int(wParam); return TRUE;
    case WM_DESTROY: {
        if (disabledOwner_ && IsWindow(disabledOwner_)) EnableWindow(disabledOwner_, TRUE);
        LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
        SetWindowLongPtrW(window_, stateSlot, 0);
        delete this;
        return result;
    }
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void Dialog::paintFace() const {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    RECT client;
    GetClientRect(window_, &client);
    if (dc) StylePainter::fill(dc, client, StylePainter::faceColor);
    EndPaint(window_, &ps);
}

}  // namespace vlt::controls
