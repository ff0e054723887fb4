#include "controls/Dialog.h"

#include "controls/StylePainter.h"
#include "controls/WindowText.h"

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

RECT Dialog::frameInset(DWORD style) {
    if (style & WS_CHILD) return {};
    int frame = style & (WS_BORDER | WS_DLGFRAME | DS_MODALFRAME) ? StylePainter::frameWidth : 0;
    int caption = (style & WS_CAPTION) == WS_CAPTION ? StylePainter::captionHeight : 0;
    return {frame, frame + caption, frame, frame};
}

void Dialog::end(INT_PTR result) {
    ended_ = true;
    result_ = result;
    ShowWindow(window_, SW_HIDE);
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
    case WM_PAINT: paintFrame(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_CLOSE: PostMessageW(window_, WM_COMMAND, IDCANCEL, 0); return 0;
    case WM_GETFONT: return LRESULT(font_);
    case DM_GETDEFID: return MAKELRESULT(defaultId_, DC_HASDEFID);
    case DM_SETDEFID: defaultId_ = int(wParam); return TRUE;
    case WM_LBUTTONDOWN:
        if (tapOnCaptionOk(lParam)) PostMessageW(window_, WM_COMMAND, IDOK, 0);
        return 0;
    case WM_DESTROY: {
        LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
        SetWindowLongPtrW(window_, stateSlot, 0);
        delete this;
        return result;
    }
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

bool Dialog::tapOnCaptionOk(LPARAM position) const {
    if (!(GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_CAPTIONOKBTN)) return false;
    RECT bounds;
    GetClientRect(window_, &bounds);
    RECT ok = StylePainter::captionOkButton(bounds);
    return PtInRect(&ok, {GET_X_LPARAM(position), GET_Y_LPARAM(position)});
}

void Dialog::paintFrame() const {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    RECT bounds;
    GetClientRect(window_, &bounds);
    DWORD style = DWORD(GetWindowLongW(window_, GWL_STYLE));
    if (dc && font_) SelectObject(dc, font_);
    if (dc && (style & WS_CAPTION) == WS_CAPTION) {
        bool okButton = GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_CAPTIONOKBTN;
        StylePainter::dialogFrame(dc, bounds, windowText(window_), okButton);
    } else if (dc) {
        StylePainter::fill(dc, bounds, StylePainter::faceColor);
    }
    EndPaint(window_, &ps);
}

}  // namespace vlt::controls
