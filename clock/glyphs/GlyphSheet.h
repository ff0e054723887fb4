// The clock's numerals and settings marker as one palette bitmap held in memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

namespace horlan {

constexpr COLORREF kEmptySheetKey = 0xC0C0C0;

class GlyphSheet {
public:
    GlyphSheet() = default;
    GlyphSheet(const GlyphSheet&) = delete;
    GlyphSheet& operator=(const GlyphSheet&) = delete;
    ~GlyphSheet() { Destroy(); }

    // 1 when the bitmap resource was loaded; 0 leaves the sheet as it was.
    int32_t LoadFromResource(HMODULE module, int resourceId);
    // Column x, row y counted from the top; 0 outside the stored bytes.
    COLORREF PixelAt(int32_t x, int32_t y) const;
    void Destroy();

    bool hasPixels() const { return pixels != nullptr; }
    COLORREF key() const { return keyColor; }
    uint32_t rowBytes() const { return rowStride; }
    int32_t bits() const { return bitCount; }

private:
    const BITMAPINFOHEADER& header() const { return *reinterpret_cast<const BITMAPINFOHEADER*>(info.get()); }
    COLORREF paletteColor(int32_t index) const;
    COLORREF indexedPixel(int64_t rowStart, int32_t x) const;
    COLORREF truePixel(int64_t rowStart, int32_t x) const;
    int64_t byteAt(int64_t offset) const;

    std::unique_ptr<uint8_t[]> info;
    uint32_t pixelBytes = 0;
    std::unique_ptr<uint8_t[]> pixels;
    uint32_t rowStride = 0;
    COLORREF keyColor = kEmptySheetKey;
    int32_t bitCount = 0;
};

}  // namespace horlan
