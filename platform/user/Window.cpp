#include "user/Window.h"

namespace vlt::user {

void BackingBuffer::resize(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    pixels.assign(size_t(width) * size_t(height), 0);
}

Window::Window(std::shared_ptr<const WindowClass> windowClass, Window* parentWindow)
    : proc(windowClass->proc), parent(parentWindow), class_(std::move(windowClass)) {}

bool Window::visible() const {
    for (const Window* w = this; w; w = w->parent)
        if (!w->ownVisible()) return false;
    return true;
}

bool Window::enabled() const {
    for (const Window* w = this; w; w = w->parent)
        if (!w->ownEnabled()) return false;
    return true;
}

Window* Window::topLevel() {
    Window* w = this;
    while (w->parent) w = w->parent;
    return w;
}

POINT Window::screenOrigin() const {
    POINT p{0, 0};
    for (const Window* w = this; w; w = w->parent) {
        p.x += w->rect.left;
        p.y += w->rect.top;
    }
    return p;
}

POINT Window::originInTopLevel() const {
    POINT p{0, 0};
    for (const Window* w = this; w->parent; w = w->parent) {
        p.x += w->rect.left;
        p.y += w->rect.top;
    }
    return p;
}

RECT Window::visibleClientRect() const {
    RECT visibleRect = clientRect();
    POINT offset{0, 0};
    for (const Window* w = this; w->parent; w = w->parent) {
        offset.x += w->rect.left;
        offset.y += w->rect.top;
        RECT parentClient = w->parent->clientRect();
        OffsetRect(&parentClient, -offset.x, -offset.y);
        IntersectRect(&visibleRect, &visibleRect, &parentClient);
    }
    return visibleRect;
}

bool Window::isDescendantOf(const Window* ancestor) const {
    for (const Window* w = parent; w; w = w->parent)
        if (w == ancestor) return true;
    return false;
}

}  // namespace vlt::user
