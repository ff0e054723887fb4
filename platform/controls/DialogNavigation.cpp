#include "controls/DialogNavigation.h"

#include "controls/Dialog.h"
#include "user/WindowTree.h"

#include <algorithm>

namespace vlt::controls {

namespace {

bool isDialog(HWND window) {
    return Dialog::of(window) != nullptr;
}

void collectTabStops(user::Window& parent, std::vector<HWND>& stops) {
    for (user::Window* child : parent.children) {
        if (!child->ownVisible() || !child->ownEnabled()) continue;
        if (isDialog(child->handle())) collectTabStops(*child, stops);
        else if (child->style & WS_TABSTOP) stops.push_back(child->handle());
    }
}

// What keys the focused control keeps for itself (WM_GETDLGCODE).
int dialogCode(HWND control, const MSG& msg) {
    return control ? int(SendMessageW(control, WM_GETDLGCODE, msg.wParam, LPARAM(&msg))) : 0;
}

int defaultButtonId(HWND dialog) {
    LRESULT answer = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : IDOK;
}

void pressButton(HWND dialog, int id) {
    HWND button = childWithId(dialog, id);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(button));
}

// Enter goes to the focused push button, else to the default one of the dialog owning it.
bool pressEnter(HWND dialog, HWND focus) {
    int code = dialogCode(focus, {});
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        SendMessageW(GetParent(focus), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED), LPARAM(focus));
        return true;
    }
    pressButton(dialog, defaultButtonId(dialog));
    return true;
}

// The focusable members of the control's group: from the nearest WS_GROUP sibling at or
// before it up to the next one; labels, group boxes and property pages are never focused.
std::vector<HWND> groupMembers(user::Window& control) {
    auto& siblings = control.parent->children;
    auto at = std::find(siblings.begin(), siblings.end(), &control);
    auto first = at;
    while (first != siblings.begin() && !((*first)->style & WS_GROUP)) --first;
    auto end = std::find_if(at + 1, siblings.end(), [](user::Window* w) { return w->style & WS_GROUP; });
    std::vector<HWND> members;
    for (auto it = first; it != end; ++it) {
        user::Window* member = *it;
        if (!member->ownVisible() || !member->ownEnabled() || isDialog(member->handle())) continue;
        if (dialogCode(member->handle(), {}) & DLGC_STATIC) continue;
        members.push_back(member->handle());
    }
    return members;
}

HWND nextInGroup(HWND control, bool backwards) {
    user::Window* window = user::windowTree().find(control);
    if (!window || !window->parent) return nullptr;
    auto members = groupMembers(*window);
    auto at = std::find(members.begin(), members.end(), control);
    if (at == members.end()) return nullptr;
    size_t index = size_t(at - members.begin());
    size_t count = members.size();
    return members[backwards ? (index + count - 1) % count : (index + 1) % count];
}

}  // namespace

void focusControl(HWND control) {
    if (!control || !SetFocus(control)) return;
    HWND focus = GetFocus();
    if (dialogCode(focus, {}) & DLGC_HASSETSEL) SendMessageW(focus, EM_SETSEL, 0, -1);
}

std::vector<HWND> tabStops(HWND dialog) {
    std::vector<HWND> stops;
    if (user::Window* window = user::windowTree().find(dialog)) collectTabStops(*window, stops);
    return stops;
}

HWND firstTabStop(HWND dialog) {
    auto stops = tabStops(dialog);
    return stops.empty() ? nullptr : stops.front();
}

HWND nextTabStop(HWND dialog, HWND from, bool backwards) {
    auto stops = tabStops(dialog);
    if (stops.empty()) return nullptr;
    // The focus may sit inside a tab stop (a drop-down combo's edit): it counts as that stop.
    HWND stop = from;
    while (stop && stop != dialog && std::find(stops.begin(), stops.end(), stop) == stops.end()) stop = GetParent(stop);
    auto at = std::find(stops.begin(), stops.end(), stop);
    if (at == stops.end()) return backwards ? stops.back() : stops.front();
    size_t index = size_t(at - stops.begin());
    size_t count = stops.size();
    return stops[backwards ? (index + count - 1) % count : (index + 1) % count];
}

HWND childWithId(HWND dialog, int id) {
    user::Window* window = user::windowTree().find(dialog);
    if (!window) return nullptr;
    for (user::Window* child : window->children)
        if (int(child->id) == id) return child->handle();
    return nullptr;
}

bool translateDialogKey(HWND dialog, const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_CHAR) return false;
    HWND focus = GetFocus();
    int code = dialogCode(focus, msg);
    if (code & DLGC_WANTALLKEYS) return false;
    WPARAM key = msg.wParam;
    if (msg.message == WM_CHAR) return key == u'\t' || key == u'\r' || key == 0x1B;
    switch (key) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        focusControl(nextTabStop(dialog, focus, GetKeyState(VK_SHIFT) < 0));
        return true;
    case VK_RETURN: return pressEnter(dialog, focus);
    case VK_ESCAPE: pressButton(dialog, IDCANCEL); return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) return false;
        focusControl(nextInGroup(focus, key == VK_LEFT || key == VK_UP));
        return true;
    }
    return false;
}

}  // namespace vlt::controls
