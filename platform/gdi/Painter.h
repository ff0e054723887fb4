// Pixel operations on a surface, all clipped to one rectangle (device coordinates).
#pragma once

#include "gdi/Shape.h"
#include "gdi/Surface.h"

#include <cstdint>

namespace vlt::gdi {

class Painter {
public:
    // `clip` is cut down to the surface's bounds.
    Painter(Surface& surface, const RECT& clip);

    Surface& surface() { return surface_; }
    const RECT& clip() const { return clip_; }
    bool inClip(int x, int y) const {
        return x >= clip_.left && x < clip_.right && y >= clip_.top && y < clip_.bottom;
    }

    void plot(int x, int y, uint32_t rgb);
    // Right and bottom edges excluded.
    void fillRect(const RECT& rect, uint32_t rgb);
    void invertRect(const RECT& rect);
    void fillShape(const Shape& shape, uint32_t rgb);
    // Cosmetic pen: each segment's first pixel in, its last out.
    void drawCosmeticPolyline(const POINT* points, int count, uint32_t rgb);
    // An 8-bit coverage mask laid over the surface in one colour.
    void blendMask(int x, int y, int width, int height, const uint8_t* coverage, uint32_t rgb);

private:
    Surface& surface_;
    RECT clip_;
};

// The overlap of two rectangles; empty ones come out with right <= left or bottom <= top.
RECT intersectRects(const RECT& a, const RECT& b);
bool isEmptyRect(const RECT& rect);

}  // namespace vlt::gdi
