// Copies between surfaces of any layout through a raster operation, clipped on both sides.
#pragma once

#include "gdi/Painter.h"

namespace vlt::gdi {

// How monochrome meets colour: a 0 bit becomes the destination's text colour and a 1 bit its
// background colour; a colour pixel equal to the source's background colour becomes a 1 bit.
struct MonoColours {
    uint32_t zeroBit = 0x000000;
    uint32_t oneBit = 0xFFFFFF;
    uint32_t sourceBackground = 0xFFFFFF;
};

class Blitter {
public:
    static bool usesSource(DWORD rop);
    static uint32_t apply(DWORD rop, uint32_t source, uint32_t destination, uint32_t pattern);

    // `destRect` in the painter's surface; the source pixel for its top-left is `sourceTopLeft`.
    static void copy(Painter& dest, const RECT& destRect, const Surface& source,
                     POINT sourceTopLeft, DWORD rop, uint32_t pattern, const MonoColours& mono);
    // Nearest-pixel scaling of `sourceRect` onto `destRect`.
    static void stretch(Painter& dest, const RECT& destRect, const Surface& source,
                        const RECT& sourceRect, DWORD rop, uint32_t pattern, const MonoColours& mono);
    // A raster operation without a source (PatBlt).
    static void pattern(Painter& dest, const RECT& rect, DWORD rop, uint32_t pattern);

private:
    static void convertRow(const Surface& source, const Surface& dest, uint32_t* row, int count,
                           const MonoColours& mono);
    static void combineRow(Painter& dest, int x, int y, int count, uint32_t* sourceRow, DWORD rop,
                           uint32_t pattern);
};

}  // namespace vlt::gdi
