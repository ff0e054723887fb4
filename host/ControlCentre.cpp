#include "host/ControlCentre.h"

namespace vlt::host {

std::optional<POINT> controlCentre(int controlId) {
    for (HWND window = GetFocus(); window; window = GetParent(window)) {
        HWND control = GetDlgItem(window, controlId);
        RECT box;
        if (!control || !IsWindowVisible(control) || !GetWindowRect(control, &box)) continue;
        return POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    return std::nullopt;
}

}  // namespace vlt::host
