#include "controls/ModalLoop.h"

#include "controls/Dialog.h"

namespace vlt::controls {

void runModal(HWND window, const std::function<bool()>& finished) {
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
    // Hidden first, as EndDialog does: the control holding the focus hears that it lost it while
    // its dialog is still there.
    if (IsWindow(window)) ShowWindow(window, SW_HIDE);
    if (IsWindow(window)) DestroyWindow(window);
}

INT_PTR runModalDialog(HWND dialog) {
    Dialog* state = Dialog::of(dialog);
    INT_PTR result = 0;
    runModal(dialog, [dialog, state, &result] {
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
