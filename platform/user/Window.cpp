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

RECT Window::clientRect() const {
    RECT client = nonClientLayout().client;
    return {0, 0, client.right - client.left, client.bottom - client.top};
}

POINT Window::clientOffset() const {
    RECT client = nonClientLayout().client;
    return {client.left, client.top};
}

POINT Window::windowOriginInTopLevel() const {
    if (!parent) return {0, 0};
    POINT p = parent->originInTopLevel();
    return {p.x + rect.left, p.y + rect.top};
}

POINT Window::originInTopLevel() const {
    POINT corner = windowOriginInTopLevel();
    POINT offset = clientOffset();
    return {corner.x + offset.x, corner.y + offset.y};
}

POINT Window::windowScreenOrigin() const {
    POINT p = windowOriginInTopLevel();
    const Window* top = this;
    while (top->parent) top = top->parent;
    return {p.x + top->rect.left, p.y + top->rect.top};
}

POINT Window::screenOrigin() const {
    POINT corner = windowScreenOrigin();
    POINT offset = clientOffset();
    return {corner.x + offset.x, corner.y + offset.y};
}

namespace {

// `area` is in `window`'s top-level buffer; cut it to every ancestor's client area.
RECT clippedByAncestors(const Window& window, RECT area) {
    for (const Window* w = window.parent; w; w = w->parent) {
        RECT client = w->clientRect();
        POINT origin = w->originInTopLevel();
        OffsetRect(&client, origin.x, origin.y);
        IntersectRect(&area, &area, &client);
    }
    return area;
}

}  // namespace

RECT Window::visibleClientRect() const {
    POINT origin = originInTopLevel();
    RECT area = clientRect();
    OffsetRect(&area, origin.x, origin.y);
    area = clippedByAncestors(*this, area);
    OffsetRect(&area, -origin.x, -origin.y);
    return area;
}

RECT Window::visibleWindowRect() const {
    POINT origin = windowOriginInTopLevel();
    RECT area{origin.x, origin.y, origin.x + width(), origin.y + height()};
    area = clippedByAncestors(*this, area);
    OffsetRect(&area, -origin.x, -origin.y);
    return area;
}

bool Window::isDescendantOf(const Window* ancestor) const {
    for (const Window* w = parent; w; w = w->parent)
        if (w == ancestor) return true;
    return false;
}

}  // namespace vlt::user
