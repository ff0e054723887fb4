#include "controls/DefaultFrame.h"

#include "controls/Dialog.h"
#include "controls/DialogNavigation.h"
#include "user/WindowTree.h"

#include <vector>

namespace vlt::controls {

namespace {

DWORD buttonKind(HWND window) {
    return DWORD(GetWindowLongW(window, GWL_STYLE)) & BS_TYPEMASK;
}

// Plain and default push buttons; owner-drawn ones answer as push buttons too but draw no frame.
bool isPushButton(HWND window) {
    if (!window) return false;
    LRESULT code = SendMessageW(window, WM_GETDLGCODE, 0, 0);
    DWORD kind = buttonKind(window);
    return code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON) && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON);
}

// The outermost dialog holding the window (the window itself when it is one).
HWND outerDialog(HWND window) {
    HWND dialog = nullptr;
    for (HWND at = window; at && Dialog::of(at); at = GetParent(at)) {
        dialog = at;
        if (!(GetWindowLongW(at, GWL_STYLE) & WS_CHILD)) break;
    }
    return dialog;
}

void collectPushButtons(user::Window& parent, std::vector<HWND>& buttons) {
    for (user::Window* child : parent.children) {
        if (Dialog::of(child->handle())) collectPushButtons(*child, buttons);
        else if (isPushButton(child->handle())) buttons.push_back(child->handle());
    }
}

void frameOnly(HWND dialog, HWND chosen) {
    user::Window* window = user::windowTree().find(dialog);
    if (!window) return;
    std::vector<HWND> buttons;
    collectPushButtons(*window, buttons);
    for (HWND button : buttons) {
        DWORD wanted = button == chosen ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if (buttonKind(button) != wanted) SendMessageW(button, BM_SETSTYLE, wanted, TRUE);
    }
}

HWND defaultButtonOf(HWND dialog) {
    LRESULT answer = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(answer) != DC_HASDEFID) return nullptr;
    HWND button = childWithId(dialog, LOWORD(answer));
    return isPushButton(button) ? button : nullptr;
}

bool focusOnPushButtonOf(HWND dialog) {
    HWND focus = GetFocus();
    return isPushButton(focus) && outerDialog(GetParent(focus)) == dialog;
}

}  // namespace

void pushButtonFocusChanged(HWND button, bool gained) {
    HWND dialog = outerDialog(GetParent(button));
    if (!dialog) return;
    if (gained) frameOnly(dialog, button);
    // The focus going to another push button moves the frame there when that button hears of it.
    else if (!focusOnPushButtonOf(dialog)) frameOnly(dialog, defaultButtonOf(dialog));
}

void defaultButtonChanged(HWND dialog) {
    HWND outer = outerDialog(dialog);
    if (outer && !focusOnPushButtonOf(outer)) frameOnly(outer, defaultButtonOf(outer));
}

}  // namespace vlt::controls
