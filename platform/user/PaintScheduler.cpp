#include "user/PaintScheduler.h"

#include "gdi/GdiFactory.h"
#include "user/Desktop.h"
#include "user/WindowTree.h"

namespace vlt::user {
namespace {

RECT clampedToClient(const Window& window, const RECT* rect) {
    RECT client = window.clientRect();
    if (!rect) return client;
    RECT clamped;
    IntersectRect(&clamped, rect, &client);
    return clamped;
}

// What stays invalid once `area` is validated. A rectangle cannot hold every difference: when
// `area` covers the invalid one across a whole side it shrinks exactly, otherwise it stays as it
// was (painting a little more is harmless, painting less is not).
RECT remainderAfter(const RECT& invalid, const RECT& area) {
    RECT overlap;
    if (!IntersectRect(&overlap, &invalid, &area)) return invalid;
    if (EqualRect(&overlap, &invalid)) return {};
    RECT rest = invalid;
    bool spansX = overlap.left == invalid.left && overlap.right == invalid.right;
    bool spansY = overlap.top == invalid.top && overlap.bottom == invalid.bottom;
    if (spansX && overlap.top == invalid.top) rest.top = overlap.bottom;
    else if (spansX && overlap.bottom == invalid.bottom) rest.bottom = overlap.top;
    else if (spansY && overlap.left == invalid.left) rest.left = overlap.right;
    else if (spansY && overlap.right == invalid.right) rest.right = overlap.left;
    return rest;
}

bool needsPaint(const Window& window) { return !IsRectEmpty(&window.invalid) || window.frameNeedsPaint; }

gdi::SurfaceView viewOf(BackingBuffer& buffer) {
    return {buffer.pixels.data(), buffer.width, buffer.height, buffer.width * 4};
}

}  // namespace

void PaintScheduler::invalidate(Window& window, const RECT* rect, bool erase) {
    if (!window.visible()) return;
    if (!rect) window.frameNeedsPaint = true;
    RECT area = clampedToClient(window, rect);
    if (IsRectEmpty(&area)) return;
    UnionRect(&window.invalid, &window.invalid, &area);
    window.eraseNeeded = window.eraseNeeded || erase;
    for (Window* child : window.children) {
        RECT overlap;
        if (!child->ownVisible() || !IntersectRect(&overlap, &area, &child->rect)) continue;
        invalidateChildPart(*child, overlap, erase);
    }
}

// The parent paints over `overlap` (in its client coordinates), frame and all.
void PaintScheduler::invalidateChildPart(Window& child, RECT overlap, bool erase) {
    POINT offset = child.clientOffset();
    OffsetRect(&overlap, -child.rect.left - offset.x, -child.rect.top - offset.y);
    RECT client = child.clientRect();
    RECT inside;
    IntersectRect(&inside, &overlap, &client);
    if (!EqualRect(&inside, &overlap)) child.frameNeedsPaint = true;
    if (IsRectEmpty(&inside)) return;
    invalidate(child, &inside, erase);
}

void PaintScheduler::validate(Window& window, const RECT* rect) {
    window.invalid = remainderAfter(window.invalid, clampedToClient(window, rect));
    if (IsRectEmpty(&window.invalid)) {
        window.invalid = {};
        window.eraseNeeded = false;
    }
    // Nothing would ask for paint again, so a pending frame is painted now.
    if (!rect) sendPendingFramePaint(window);
}

// Cleared before sending: a procedure that ignores WM_NCPAINT must not be asked forever.
void PaintScheduler::sendPendingFramePaint(Window& window) {
    if (!window.frameNeedsPaint) return;
    window.frameNeedsPaint = false;
    SendMessageW(window.handle(), WM_NCPAINT, 1, 0);
}

Window* PaintScheduler::nextToPaint(const MessageFilter& filter) const {
    if (!filter.acceptsMessage(WM_PAINT)) return nullptr;
    Window* found = nullptr;
    windowTree().forEach([&](Window& w) {
        if (!found && needsPaint(w) && w.visible() && filter.acceptsWindow(w.handle())) found = &w;
    });
    return found;
}

bool PaintScheduler::anythingToPaint() const { return nextToPaint(MessageFilter{}) != nullptr; }

HDC PaintScheduler::makeDC(Window& window, POINT origin, RECT clip) {
    OffsetRect(&clip, origin.x, origin.y);
    HDC dc = gdi::createTargetDC(viewOf(window.topLevel()->buffer), origin, clip);
    if (dc) outstanding_.insert(dc);
    return dc;
}

HDC PaintScheduler::frameDC(Window& window) {
    return makeDC(window, window.windowOriginInTopLevel(), window.visibleWindowRect());
}

HDC PaintScheduler::beginPaint(Window& window, PAINTSTRUCT& paint) {
    paint = {};
    sendPendingFramePaint(window);
    RECT visible = window.visibleClientRect();
    IntersectRect(&paint.rcPaint, &window.invalid, &visible);
    bool erase = window.eraseNeeded;
    window.invalid = {};
    window.eraseNeeded = false;
    paint.hdc = makeDC(window, window.originInTopLevel(), paint.rcPaint);
    paint.fErase = erase && !SendMessageW(window.handle(), WM_ERASEBKGND, WPARAM(paint.hdc), 0);
    return paint.hdc;
}

void PaintScheduler::endPaint(const PAINTSTRUCT& paint) { releaseDC(paint.hdc); }

HDC PaintScheduler::windowDC(Window* window) {
    if (window) return makeDC(*window, window->originInTopLevel(), window->visibleClientRect());
    // The screen itself: what is drawn there lasts until the next composition.
    display::ScreenImage& screen = desktop().compose();
    gdi::SurfaceView view{screen.pixels.data(), screen.width, screen.height, screen.width * 4};
    HDC dc = gdi::createTargetDC(view, {0, 0}, RECT{0, 0, screen.width, screen.height});
    if (dc) outstanding_.insert(dc);
    return dc;
}

bool PaintScheduler::releaseDC(HDC dc) {
    if (!outstanding_.erase(dc)) return false;
    gdi::destroyTargetDC(dc);
    desktop().markChanged();
    return true;
}

PaintScheduler& paintScheduler() {
    static PaintScheduler scheduler;
    return scheduler;
}

}  // namespace vlt::user
