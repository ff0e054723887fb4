// A memory device context over a 32-bit DIB section, cleared to a background colour.
#pragma once

#include "support/MemoryCanvas.h"

#include <windows.h>

namespace cardgauge::test {

class PaintSurface {
public:
    static constexpr COLORREF kBackground = 0x00ff00;

    PaintSurface(int width, int height);
    PaintSurface(const PaintSurface&) = delete;
    PaintSurface& operator=(const PaintSurface&) = delete;

    HDC dc() const { return canvas_.dc; }
    COLORREF pixel(int x, int y) const;
    bool samePixelsAs(const PaintSurface& other) const;
    // The rightmost column of [left, right) holding `colour` in any row of [top, bottom), or -1.
    int rightmostColumnOf(COLORREF colour, int left, int top, int right, int bottom) const;

private:
    MemoryCanvas canvas_;
    const uint32_t* bits_;
};

}  // namespace cardgauge::test
