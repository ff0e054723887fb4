// Hand-made bitmaps for the decoder tests, header fields given as stored so that tests can
// also write lying ones.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vlt::test {

// Every field is written exactly as given, with no checks and no row padding added to `bits`.
// `headerSize` 12 selects the core header; any other value selects the info layout.
struct DibSpec {
    uint32_t headerSize = 40;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    std::vector<uint32_t> masks;    // after a 40-byte header, or inside a larger one
    std::vector<uint32_t> palette;  // 0xRRGGBB
    std::vector<uint8_t> bits;
};

class DibBuilder {
public:
    // Produces a packed DIB: header, masks, colour table, then `bits`, with no file header in
    // front.
    static std::vector<uint8_t> packed(const DibSpec& spec) {
        DibBuilder out;
        if (spec.headerSize == 12) {
            out.core(spec);
        } else {
            out.info(spec);
        }
        out.bytes_.insert(out.bytes_.end(), spec.bits.begin(), spec.bits.end());
        return out.bytes_;
    }

    // With a BITMAPFILEHEADER; `bitsOffset` 0 means right after the colour table.
    static std::vector<uint8_t> file(const DibSpec& spec, uint32_t bitsOffset = 0) {
        const std::vector<uint8_t> dib = packed(spec);
        DibBuilder out;
        out.u16(0x4D42);
        // The file-size field counts the 14-byte file header plus the whole DIB.
        out.u32(uint32_t(14 + dib.size()));
        out.u32(0);
        // By default the bits offset is the total size minus the pixel bytes. For example, a
        // 40-byte header, 16 colours (64 bytes) and 24 bits give 14 + 128 - 24 = 118.
        out.u32(bitsOffset ? bitsOffset : uint32_t(14 + dib.size() - spec.bits.size()));
        out.bytes_.insert(out.bytes_.end(), dib.begin(), dib.end());
        return out.bytes_;
    }

private:
    // The core layout narrows width and height to 16 bits. Each colour is 3 bytes: the low 16 bits
    // of 0xRRGGBB little-endian give blue then green, followed by the red byte.
    void core(const DibSpec& spec) {
        u32(12);
        u16(uint16_t(spec.width));
        u16(uint16_t(spec.height));
        u16(1);
        u16(spec.bitCount);
        for (uint32_t color : spec.palette) {
            u16(uint16_t(color));
            bytes_.push_back(uint8_t(color >> 16));
        }
    }

    void info(const DibSpec& spec) {
        const size_t start = bytes_.size();
        u32(spec.headerSize);
        u32(uint32_t(spec.width));
        u32(uint32_t(spec.height));
        u16(1);
        u16(spec.bitCount);
        u32(spec.compression);
        // The image-size field is the byte count of `bits`, whatever the width, height and depth
        // say.
        u32(uint32_t(spec.bits.size()));
        u32(0);
        u32(0);
        u32(spec.colorsUsed);
        u32(0);
        for (uint32_t mask : spec.masks) u32(mask);
        // Zero-pads the header to `headerSize` bytes from `start`. It never shrinks, so a
        // `headerSize` below what was written still keeps every written byte.
        bytes_.resize(std::max(bytes_.size(), start + spec.headerSize));
        // Colours are 4 bytes here; 0xRRGGBB little-endian comes out as blue, green, red, 0.
        for (uint32_t color : spec.palette) u32(color);
    }

    // Little-endian, as every multi-byte field in a DIB is stored.
    void u16(uint16_t v) {
        bytes_.push_back(uint8_t(v));
        bytes_.push_back(uint8_t(v >> 8));
    }
    void u32(uint32_t v) {
        u16(uint16_t(v));
        u16(uint16_t(v >> 16));
    }

    std::vector<uint8_t> bytes_;
};

}  // namespace vlt::test
