// A decoded picture in one plain format, the hand-over point between decoders and GDI objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vlt::gdi {

// Top-down rows; each pixel 0xAARRGGBB (as a 32-bit DIB stores it in memory, little-endian).
// `mask` is empty or holds one byte a pixel: 1 where an icon is transparent.
struct PixelImage {
    int width = 0;
    int height = 0;
    int sourceBitCount = 0;  // the bit depth the picture was stored with
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> mask;
    bool hasAlpha = false;  // true when the alpha bytes carry transparency (32-bit icons)

    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

}  // namespace vlt::gdi
