// How a source surface's stored values become a destination's in a blit.
#pragma once

#include "gdi/PixelFormat.h"

#include <cstdint>

namespace vlt::gdi {

// The device context colours a monochrome device bitmap meets: its 0 bits become the
// destination's text colour and its 1 bits the destination's background colour; a colour
// equal to the source's background colour becomes a 1 bit in it, every other a 0 bit.
struct MonoColours {
    uint32_t zeroBit = 0x000000;
    uint32_t oneBit = 0xFFFFFF;
    uint32_t sourceBackground = 0xFFFFFF;
};

// Monochrome DIB sections are not device bitmaps: their colour tables say what their bits
// mean, and colours reach them as the nearest entry, as with any colour table.
class ColourTranslation {
public:
    ColourTranslation(const PixelFormat& source, const PixelFormat& dest, const MonoColours& mono);

    uint32_t operator()(uint32_t sourceValue);
    // A colour read from the source (0x00RRGGBB) as the destination stores it.
    uint32_t destValueOf(uint32_t rgb) const;

private:
    uint32_t colourOf(uint32_t sourceValue) const;

    const PixelFormat& source_;
    const PixelFormat& dest_;
    MonoColours mono_;
    bool verbatim_;
    // The last colour looked up: colour-table searches repeat along a row.
    uint32_t lastSource_ = 0;
    uint32_t lastDest_ = 0;
    bool cached_ = false;
};

}  // namespace vlt::gdi
