/*
 * Backs a test paint target with a MemoryCanvas that is filled with kBackground when built. pixel
 * reads through GetPixel on the canvas DC, while samePixelsAs compares the raw 32-bit DIB words
 * that bits_ points at.
 */
#include "PaintSurface.h"

#include <algorithm>

namespace cardgauge::test {

PaintSurface::PaintSurface(int width, int height)
    : canvas_(width, height), bits_(static_cast<const uint32_t*>(canvas_.bits)) {
    canvas_.fill(kBackground);
}

COLORREF PaintSurface::pixel(int x, int y) const { return GetPixel(canvas_.dc, x, y); }

bool PaintSurface::samePixelsAs(const PaintSurface& other) const {
    const size_t count = size_t(canvas_.width) * size_t(canvas_.height);
    return canvas_.width == other.canvas_.width && canvas_.height == other.canvas_.height &&
           std::equal(bits_, bits_ + count, other.bits_);
}

int PaintSurface::rightmostColumnOf(COLORREF colour, int left, int top, int right, int bottom) const {
    // Scans columns from right to left, so the first hit is the rightmost column.
    for (int x = right - 1; x >= left; --x)
        for (int y = top; y < bottom; ++y)
            if (pixel(x, y) == colour) return x;
    return -1;
}

}  // namespace cardgauge::test
