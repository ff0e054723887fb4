// Copies between surfaces of any layout through a raster operation, clipped on both sides.
// Raster operations work on the destination's stored values, as GDI's do: on a colour table's
// indices, on packed 16-bit words, on 24- and 32-bit colours.
#pragma once

#include "gdi/ColourTranslation.h"
#include "gdi/Painter.h"

namespace vlt::gdi {

class Blitter {
public:
    static bool usesSource(DWORD rop);
    static uint32_t apply(DWORD rop, uint32_t source, uint32_t destination, uint32_t pattern);

    // `destRect` in the painter's surface; the source pixel for its top-left is `sourceTopLeft`.
    // `pattern` is the brush colour (0x00RRGGBB).
    static void copy(Painter& dest, const RECT& destRect, const Surface& source,
                     POINT sourceTopLeft, DWORD rop, uint32_t pattern, const MonoColours& mono);
    // `sourceRect` scaled onto `destRect`; `stretchMode` says how the pixels a shrink drops
    // combine with those it keeps.
    static void stretch(Painter& dest, const RECT& destRect, const Surface& source,
                        const RECT& sourceRect, DWORD rop, uint32_t pattern, const MonoColours& mono,
                        int stretchMode);
    // A raster operation without a source (PatBlt).
    static void pattern(Painter& dest, const RECT& rect, DWORD rop, uint32_t pattern);

private:
    static void combineRow(Painter& dest, int x, int y, int count, uint32_t* sourceValues, DWORD rop,
                           uint32_t patternValue);
};

}  // namespace vlt::gdi
