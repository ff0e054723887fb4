#include "host/ControlCentre.h"

namespace vlt::host {
namespace {

// The control itself, or one the dialog manager would step to with Tab, which reaches into the
// pages a sheet shows.
HWND controlIn(HWND window, int controlId) {
    if (HWND control = GetDlgItem(window, controlId)) return control;
    HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
    HWND control = first;
    for (int step = 0; control && step < 256; ++step) {
        if (GetDlgCtrlID(control) == controlId) return control;
        control = GetNextDlgTabItem(window, control, FALSE);
        if (control == first) break;
    }
    return nullptr;
}

HWND topLevelOf(HWND window) {
    while (window && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) window = GetParent(window);
    return window;
}

// Shown, and in a window that takes input: not one a modal dialog has disabled.
bool tappable(HWND control) {
    return control && IsWindowVisible(control) && IsWindowEnabled(control) && IsWindowEnabled(topLevelOf(control));
}

}  // namespace

std::optional<POINT> controlCentre(int controlId) {
    for (HWND window = GetFocus(); window; window = GetParent(window)) {
        HWND control = controlIn(window, controlId);
        RECT box;
        if (!tappable(control) || !GetWindowRect(control, &box)) continue;
        return POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    return std::nullopt;
}

}  // namespace vlt::host
