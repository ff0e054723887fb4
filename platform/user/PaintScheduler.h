// What needs paint: each window's invalid rectangle (the union of what was invalidated), the
// WM_PAINT that goes out for it once the queue is empty, and the device contexts windows draw
// with.
#pragma once

#include "user/MessageFilter.h"

#include <set>

namespace vlt::user {

class PaintScheduler {
public:
    // A null rect means the whole window, frame included. Children under the area need paint
    // too, since the parent paints over them.
    void invalidate(Window& window, const RECT* rect, bool erase);
    void validate(Window& window, const RECT* rect);
    // The first window needing paint, each parent before its children; null when none.
    Window* nextToPaint(const MessageFilter& filter) const;
    bool anythingToPaint() const;

    HDC beginPaint(Window& window, PAINTSTRUCT& paint);
    void endPaint(const PAINTSTRUCT& paint);
    // A DC over the window's client area (null: over the screen itself).
    HDC windowDC(Window* window);
    // A DC over the whole window, frame included, in window coordinates.
    HDC frameDC(Window& window);
    bool releaseDC(HDC dc);

private:
    void sendPendingFramePaint(Window& window);
    void invalidateChildPart(Window& child, RECT overlap, bool erase);
    // `clip` is relative to `origin`, both in the top-level window's buffer.
    HDC makeDC(Window& window, POINT origin, RECT clip);
    std::set<HDC> outstanding_;
};

PaintScheduler& paintScheduler();

}  // namespace vlt::user
