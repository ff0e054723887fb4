// Stamps a cell of the glyph sheet onto a device context or into 24-bit pixel bytes.
#pragma once

#include "glyphs/GlyphSheet.h"
#include "glyphs/PixelBuffer24.h"

#include <windows.h>

#include <cstdint>

namespace horlan {

// Stamps the whole cell in the sheet's own colours instead of tinting its non-key pixels.
constexpr COLORREF kOpaqueStamp = 0xFFFFFFFF;

struct GlyphCell {
    int32_t sourceX;
    int32_t sourceY;
    int32_t width;
    int32_t height;
};

// The settings marker: cell 15 of the small numerals band.
constexpr GlyphCell kSettingsMarker = {120, 0, 8, 8};

// Opaque stamps onto a device context come out inverted: black pixels white, all others black.
void StampGlyph(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, const GlyphSheet& sheet,
                int32_t sourceX, int32_t sourceY, COLORREF color);
void StampGlyphToSurface(const PixelBuffer24& surface, int32_t x, int32_t y, int32_t width, int32_t height,
                         const GlyphSheet& sheet, int32_t sourceX, int32_t sourceY, COLORREF color);
// Pixels outside the buffer are dropped.
void PutSurfacePixel(const PixelBuffer24& surface, int32_t x, int32_t y, COLORREF color);

}  // namespace horlan
