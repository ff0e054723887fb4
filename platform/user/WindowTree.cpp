#include "user/WindowTree.h"

#include <algorithm>

namespace vlt::user {
namespace {

// A window answering HTTRANSPARENT (a group box) lets the stylus reach the siblings beneath it.
bool transparentToHits(Window* window, POINT screen) {
    return SendMessageW(window->handle(), WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT;
}

// `at` is in the window's own coordinates; a point on its frame belongs to the window itself.
Window* deepestAt(Window* window, POINT at, POINT screen) {
    POINT offset = window->clientOffset();
    POINT client{at.x - offset.x, at.y - offset.y};
    RECT clientArea = window->clientRect();
    if (!PtInRect(&clientArea, client)) return window;
    for (auto it = window->children.rbegin(); it != window->children.rend(); ++it) {
        Window* child = *it;
        if (!child->ownVisible() || !child->ownEnabled() || !PtInRect(&child->rect, client)) continue;
        if (transparentToHits(child, screen)) continue;
        return deepestAt(child, {client.x - child->rect.left, client.y - child->rect.top}, screen);
    }
    return window;
}

void visitTree(Window& window, const std::function<void(Window&)>& visit) {
    visit(window);
    std::vector<Window*> children = window.children;
    for (Window* child : children) visitTree(*child, visit);
}

}  // namespace

Window* WindowTree::add(std::unique_ptr<Window> window) {
    Window* raw = window.get();
    windows_[raw] = std::move(window);
    if (raw->parent) raw->parent->children.push_back(raw);
    else topLevels_.push_back(raw);
    return raw;
}

void WindowTree::remove(Window* window) {
    if (window->parent) std::erase(window->parent->children, window);
    else std::erase(topLevels_, window);
    windows_.erase(window);
}

Window* WindowTree::find(HWND handle) const {
    auto* window = reinterpret_cast<const Window*>(handle);
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second.get();
}

Window* WindowTree::findOrFail(HWND handle) const {
    Window* window = find(handle);
    if (!window) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

void WindowTree::raise(Window* topLevel) {
    std::erase(topLevels_, topLevel);
    topLevels_.push_back(topLevel);
}

Window* WindowTree::windowAt(POINT screen) const {
    for (auto it = topLevels_.rbegin(); it != topLevels_.rend(); ++it) {
        Window* top = *it;
        if (!top->ownVisible() || !PtInRect(&top->rect, screen)) continue;
        return deepestAt(top, {screen.x - top->rect.left, screen.y - top->rect.top}, screen);
    }
    return nullptr;
}

void WindowTree::forEach(const std::function<void(Window&)>& visit) const {
    std::vector<Window*> tops = topLevels_;
    for (Window* top : tops) visitTree(*top, visit);
}

WindowTree& windowTree() {
    static WindowTree tree;
    return tree;
}

}  // namespace vlt::user
