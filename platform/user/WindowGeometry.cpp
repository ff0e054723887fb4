// Where windows are, their size, z-order and visibility, and what a change leaves to repaint.
#include "user/Desktop.h"
#include "user/InputRouter.h"
#include "user/PaintScheduler.h"
#include "user/WindowTree.h"

#include <algorithm>

using namespace vlt::user;

namespace {

void sendSize(Window& window) {
    RECT client = window.clientRect();
    SendMessageW(window.handle(), WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
}

// The parent (or, for a top-level window, the screen) must show what lay under the window.
void exposeArea(Window& window) {
    if (window.parent) paintScheduler().invalidate(*window.parent, &window.rect, TRUE);
    desktop().markChanged();
}

// The top of a child's z-order is its parent's first tab stop.
void raiseWindow(Window& window) {
    if (window.parent) {
        auto& siblings = window.parent->children;
        std::erase(siblings, &window);
        siblings.insert(siblings.begin(), &window);
    } else {
        windowTree().raise(&window);
    }
}

// A child's siblings are kept in tab order, which is also the order they paint in: placing a
// window behind a sibling makes it that sibling's next tab stop and lets it paint over it.
bool placeBehindSibling(Window& window, HWND siblingHandle) {
    Window* sibling = windowTree().find(siblingHandle);
    if (!window.parent || !sibling || sibling == &window || sibling->parent != window.parent) return false;
    auto& siblings = window.parent->children;
    std::erase(siblings, &window);
    siblings.insert(std::find(siblings.begin(), siblings.end(), sibling) + 1, &window);
    return true;
}

void resizeWindow(Window& window, const RECT& rect) {
    bool moved = rect.left != window.rect.left || rect.top != window.rect.top;
    bool resized = rect.right - rect.left != window.width() || rect.bottom - rect.top != window.height();
    if (!moved && !resized) return;
    if (window.visible()) exposeArea(window);
    window.rect = rect;
    if (resized && window.isTopLevel()) window.buffer.resize(window.width(), window.height());
    if (window.parent || resized) paintScheduler().invalidate(window, nullptr, TRUE);
    HWND handle = window.handle();
    if (resized) sendSize(window);
    if (moved && windowTree().find(handle)) SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
}

bool setVisible(Window& window, bool show) {
    bool wasVisible = window.ownVisible();
    if (wasVisible == show) return wasVisible;
    if (!show) {
        if (window.visible()) exposeArea(window);
        window.style &= ~DWORD(WS_VISIBLE);
        // A hidden child hands the keyboard to its parent, as in Win32.
        inputRouter().takeFocusFrom(window, window.parent ? window.parent->handle() : nullptr);
        return wasVisible;
    }
    window.style |= WS_VISIBLE;
    paintScheduler().invalidate(window, nullptr, TRUE);
    desktop().markChanged();
    return wasVisible;
}

}  // namespace

VLT_API BOOL GetClientRect(HWND handle, LPRECT rect) {
    Window* window = windowTree().findOrFail(handle);
    if (!window || !rect) return FALSE;
    *rect = window->clientRect();
    return TRUE;
}

VLT_API BOOL GetWindowRect(HWND handle, LPRECT rect) {
    Window* window = windowTree().findOrFail(handle);
    if (!window || !rect) return FALSE;
    POINT origin = window->windowScreenOrigin();
    *rect = {origin.x, origin.y, origin.x + window->width(), origin.y + window->height()};
    return TRUE;
}

VLT_API BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    Window* window = windowTree().findOrFail(handle);
    if (!window) return FALSE;
    if (!(flags & SWP_NOZORDER)) {
        bool reordered = insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST;
        if (reordered) raiseWindow(*window);
        else reordered = placeBehindSibling(*window, insertAfter);
        if (reordered && window->visible()) paintScheduler().invalidate(*window, nullptr, FALSE);
        if (reordered) desktop().markChanged();
    }
    RECT rect = window->rect;
    if (!(flags & SWP_NOMOVE)) OffsetRect(&rect, x - rect.left, y - rect.top);
    if (!(flags & SWP_NOSIZE)) {
        rect.right = rect.left + std::max(0, width);
        rect.bottom = rect.top + std::max(0, height);
    }
    resizeWindow(*window, rect);
    if (!windowTree().find(handle)) return TRUE;
    if (flags & SWP_SHOWWINDOW) setVisible(*window, true);
    if (flags & SWP_HIDEWINDOW) setVisible(*window, false);
    return TRUE;
}

VLT_API BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL) {
    return SetWindowPos(handle, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

VLT_API BOOL ShowWindow(HWND handle, int command) {
    Window* window = windowTree().findOrFail(handle);
    if (!window) return FALSE;
    bool show = command != SW_HIDE;
    if (show && command != SW_SHOWNA && window->isTopLevel()) windowTree().raise(window);
    bool wasVisible = setVisible(*window, show);
    if (wasVisible != show) SendMessageW(handle, WM_SHOWWINDOW, show, 0);
    return wasVisible;
}

VLT_API BOOL ScreenToClient(HWND handle, LPPOINT point) {
    Window* window = windowTree().findOrFail(handle);
    if (!window || !point) return FALSE;
    POINT origin = window->screenOrigin();
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

VLT_API BOOL ClientToScreen(HWND handle, LPPOINT point) {
    Window* window = windowTree().findOrFail(handle);
    if (!window || !point) return FALSE;
    POINT origin = window->screenOrigin();
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}
