#include "controls/ModalLoop.h"

#include "controls/Dialog.h"

namespace vlt::controls {

void runModal(HWND window, HWND owner, const std::function<bool()>& finished) {
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    MSG msg;
    while (IsWindow(window) && !finished()) {
        if (!GetMessageW(&msg, nullptr, 0, 0)) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        if (IsDialogMessageW(window, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (ownerWasEnabled) EnableWindow(owner, TRUE);
    if (IsWindow(window)) DestroyWindow(window);
}

INT_PTR runModalDialog(HWND dialog, HWND owner) {
    Dialog* state = Dialog::of(dialog);
    INT_PTR result = 0;
    runModal(dialog, owner, [dialog, state, &result] {
        if (Dialog::of(dialog) != state || !state->ended()) return false;
        result = state->result();
        return true;
    });
    return result;
}

HWND topLevelOwner(HWND window) {
    while (window && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) window = GetParent(window);
    return window;
}

}  // namespace vlt::controls
