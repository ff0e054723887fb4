#include "controls/DialogNavigation.h"

#include "controls/Dialog.h"
#include "user/WindowTree.h"

#include <algorithm>

namespace vlt::controls {

namespace {

bool isDialog(HWND window) {
    return Dialog::of(window) != nullptr;
}

struct DialogItem {
    HWND window;
    bool tabStop;  // visible, enabled (with the child dialogs holding it) and WS_TABSTOP
};

// Every control in creation order, those of child dialogs in their place.
void collectControls(user::Window& parent, bool reachable, std::vector<DialogItem>& controls) {
    for (user::Window* child : parent.children) {
        bool open = reachable && child->ownVisible() && child->ownEnabled();
        if (isDialog(child->handle())) collectControls(*child, open, controls);
        else controls.push_back({child->handle(), open && (child->style & WS_TABSTOP)});
    }
}

std::vector<DialogItem> controlsOf(HWND dialog) {
    std::vector<DialogItem> controls;
    if (user::Window* window = user::windowTree().find(dialog)) collectControls(*window, true, controls);
    return controls;
}

// The index one step on (or back) from `at`, going round the end.
size_t cyclicStep(size_t at, size_t count, bool backwards) {
    return backwards ? (at + count - 1) % count : (at + 1) % count;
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

// The control's group: from the nearest WS_GROUP sibling at or before it up to the next one. The
// siblings form a ring: controls before the first WS_GROUP belong to the last group.
std::vector<user::Window*> groupOf(user::Window& control) {
    auto& siblings = control.parent->children;
    const size_t count = siblings.size();
    const size_t at = size_t(std::find(siblings.begin(), siblings.end(), &control) - siblings.begin());
    size_t first = 0;
    for (size_t back = 0; back < count; ++back) {
        size_t index = (at + count - back) % count;
        if (siblings[index]->style & WS_GROUP) {
            first = index;
            break;
        }
    }
    std::vector<user::Window*> group{siblings[first]};
    for (size_t index = (first + 1) % count; index != first && !(siblings[index]->style & WS_GROUP);
         index = (index + 1) % count)
        group.push_back(siblings[index]);
    return group;
}

// The arrow keys pass over labels and group boxes.
bool arrowsStopAt(HWND control) {
    return !(dialogCode(control, {}) & DLGC_STATIC);
}

}  // namespace

void focusControl(HWND control) {
    if (!control || !SetFocus(control)) return;
    HWND focus = GetFocus();
    if (dialogCode(focus, {}) & DLGC_HASSETSEL) SendMessageW(focus, EM_SETSEL, 0, -1);
}

HWND firstTabStop(HWND dialog) {
    for (const DialogItem& item : controlsOf(dialog))
        if (item.tabStop) return item.window;
    return nullptr;
}

// The search starts at the given control, whether or not it is a tab stop itself; with no
// other tab stop the control is its own answer, as in Win32.
HWND nextTabStop(HWND dialog, HWND from, bool backwards) {
    auto controls = controlsOf(dialog);
    auto holds = [&](HWND window) {
        return std::find_if(controls.begin(), controls.end(), [window](const DialogItem& item) { return item.window == window; });
    };
    // The focus may sit inside a control (a drop-down combo's edit): it counts as that control.
    HWND start = from;
    while (start && start != dialog && holds(start) == controls.end()) start = GetParent(start);
    auto at = holds(start);
    if (at == controls.end()) {
        std::vector<HWND> stops;
        for (const DialogItem& item : controls)
            if (item.tabStop) stops.push_back(item.window);
        if (stops.empty()) return nullptr;
        return backwards ? stops.back() : stops.front();
    }
    size_t index = size_t(at - controls.begin());
    for (size_t step = 1; step < controls.size(); ++step) {
        index = cyclicStep(index, controls.size(), backwards);
        if (controls[index].tabStop) return controls[index].window;
    }
    return start;
}

std::vector<HWND> groupMembers(HWND control) {
    user::Window* window = user::windowTree().find(control);
    if (!window || !window->parent) return {};
    std::vector<HWND> members;
    for (user::Window* member : groupOf(*window)) members.push_back(member->handle());
    return members;
}

HWND nextInGroup(HWND control, bool backwards, bool (*acceptable)(HWND)) {
    user::Window* window = user::windowTree().find(control);
    if (!window || !window->parent) return nullptr;
    auto group = groupOf(*window);
    size_t index = size_t(std::find(group.begin(), group.end(), window) - group.begin());
    for (size_t step = 1; step < group.size(); ++step) {
        index = cyclicStep(index, group.size(), backwards);
        user::Window* member = group[index];
        if (!member->ownVisible() || !member->ownEnabled() || isDialog(member->handle())) continue;
        if (!acceptable || acceptable(member->handle())) return member->handle();
    }
    return control;
}

HWND childWithId(HWND dialog, int id) {
    user::Window* window = user::windowTree().find(dialog);
    if (!window) return nullptr;
    for (user::Window* child : window->children)
        if (int(child->id) == id) return child->handle();
    return nullptr;
}

HWND edgeChild(HWND dialog, bool last) {
    user::Window* window = user::windowTree().find(dialog);
    if (!window || window->children.empty()) return nullptr;
    return (last ? window->children.back() : window->children.front())->handle();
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
        SendMessageW(dialog, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, FALSE);
        return true;
    case VK_RETURN: return pressEnter(dialog, focus);
    case VK_ESCAPE: pressButton(dialog, IDCANCEL); return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) return false;
        focusControl(nextInGroup(focus, key == VK_LEFT || key == VK_UP, arrowsStopAt));
        return true;
    }
    return false;
}

}  // namespace vlt::controls
