// Pixels travel inside GDI as 0x00RRGGBB (the byte order of a 32-bit DIB); COLORREF is 0x00BBGGRR.
#pragma once

#include <windows.h>

#include <cstdint>

namespace vlt::gdi {

inline uint32_t rgbFromColorref(COLORREF color) {
    return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

inline COLORREF colorrefFromRgb(uint32_t rgb) { return rgbFromColorref(rgb); }

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// `over` laid on `under` with coverage 0..255.
inline uint32_t blendRgb(uint32_t under, uint32_t over, unsigned coverage) {
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        unsigned below = (under >> shift) & 0xFF;
        unsigned above = (over >> shift) & 0xFF;
        unsigned mixed = (below * (255 - coverage) + above * coverage + 127) / 255;
        result |= mixed << shift;
    }
    return result;
}

}  // namespace vlt::gdi
