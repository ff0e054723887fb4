/*
 * Copies a width by height cell of the glyph sheet pixel by pixel, either onto a device context
 * with SetPixel or into 24-bit bottom-up pixel bytes. Both use the same walk. With kOpaqueStamp
 * every cell pixel is written. Otherwise only pixels that differ from the sheet's key colour are
 * written, each in the given colour.
 */
#include "glyphs/GlyphStamp.h"

namespace horlan {

namespace {

// Visits the cell row by row; `write` gets the target offset and the sheet's pixel there.
template <typename Write>
void forEachCellPixel(const GlyphSheet& sheet, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
                      Write write) {
    if (!sheet.hasPixels()) return;
    for (int32_t r = 0; r < height; ++r)
        for (int32_t c = 0; c < width; ++c) write(c, r, sheet.PixelAt(sourceX + c, sourceY + r));
}

}  // namespace

void StampGlyph(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, const GlyphSheet& sheet,
                int32_t sourceX, int32_t sourceY, COLORREF color) {
    forEachCellPixel(sheet, width, height, sourceX, sourceY, [&](int32_t c, int32_t r, COLORREF p) {
        if (color == kOpaqueStamp)
            SetPixel(dc, x + c, y + r, p == 0 ? 0xFFFFFF : 0x000000);
        else if (p != sheet.key())
            SetPixel(dc, x + c, y + r, color);
    });
}

void StampGlyphToSurface(const PixelBuffer24& surface, int32_t x, int32_t y, int32_t width, int32_t height,
                         const GlyphSheet& sheet, int32_t sourceX, int32_t sourceY, COLORREF color) {
    forEachCellPixel(sheet, width, height, sourceX, sourceY, [&](int32_t c, int32_t r, COLORREF p) {
        // Unlike the device-context version, opaque stamping here keeps the sheet's colours as
        // they are.
        if (color == kOpaqueStamp)
            PutSurfacePixel(surface, x + c, y + r, p);
        else if (p != sheet.key())
            PutSurfacePixel(surface, x + c, y + r, color);
    });
}

void PutSurfacePixel(const PixelBuffer24& surface, int32_t x, int32_t y, COLORREF color) {
    if (!surface.bytes) return;
    if (x < 0 || x >= surface.width || y < 0 || y >= surface.height) return;
    // Row 0 of the buffer is the bottom line. With height 100, y 0 lands on buffer row 99.
    uint8_t* pixel = surface.bytes + int64_t(surface.height - 1 - y) * surface.rowBytes + int64_t(x) * 3;
    // COLORREF is laid out 0x00BBGGRR, so shifting by 16 yields blue, which comes first in memory.
    pixel[0] = uint8_t((color >> 16) & 0xFF);
    pixel[1] = uint8_t((color >> 8) & 0xFF);
    pixel[2] = uint8_t(color & 0xFF);
}

}  // namespace horlan
