// How a surface stores a colour: an index into a colour table (1, 4, 8 bits), packed channels
// under bit masks (16 and 32 bits, 5-5-5 unless the masks say otherwise), or bytes (24 bits).
// A monochrome device-dependent bitmap has no colour table of its own: blits give its bits
// the device context's text and background colours.
#pragma once

#include <cstdint>
#include <vector>

namespace vlt::gdi {

struct ChannelMasks {
    uint32_t red = 0xFF0000;
    uint32_t green = 0x00FF00;
    uint32_t blue = 0x0000FF;
    bool operator==(const ChannelMasks&) const = default;
};

class PixelFormat {
public:
    static PixelFormat monochromeDevice();
    // `palette` as 0x00RRGGBB; values past its end read as black, and colours are matched
    // only against its entries.
    static PixelFormat indexed(int bitsPerPixel, std::vector<uint32_t> palette);
    // 16 or 32 bits.
    static PixelFormat masked(int bitsPerPixel, const ChannelMasks& masks);
    // 24 or 32 bits, 0x00RRGGBB.
    static PixelFormat direct(int bitsPerPixel);

    int bitsPerPixel() const { return bitsPerPixel_; }
    bool isMonochromeDevice() const { return monochromeDevice_; }
    bool isIndexed() const { return bitsPerPixel_ <= 8; }
    const std::vector<uint32_t>& palette() const { return palette_; }
    // 24 or 32 bits holding 0x00RRGGBB as it stands: no conversion on the way in or out.
    bool storesRgb() const { return bitsPerPixel_ >= 24 && masks_ == ChannelMasks{}; }
    // The bits a stored value may use: raster operations keep inside them.
    uint32_t valueMask() const;

    uint32_t rgbOf(uint32_t value) const;
    // The stored value nearest to `rgb`: the closest colour-table entry (the first of equals),
    // or each channel's top bits.
    uint32_t valueOf(uint32_t rgb) const;

    bool operator==(const PixelFormat&) const = default;

private:
    PixelFormat(int bitsPerPixel, bool monochromeDevice, std::vector<uint32_t> palette,
                const ChannelMasks& masks);
    uint32_t nearestIndex(uint32_t rgb) const;

    int bitsPerPixel_;
    bool monochromeDevice_;
    std::vector<uint32_t> palette_;
    ChannelMasks masks_;
};

}  // namespace vlt::gdi
