#include "gdi/PixelFormat.h"

#include <bit>
#include <cstddef>
#include <algorithm>
#include <utility>

namespace vlt::gdi {

namespace {

constexpr ChannelMasks kMasks555{0x7C00, 0x03E0, 0x001F};

int channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }

// An 8-bit channel from the bits under `mask`, its top bits repeated into the low ones.
uint32_t widenedChannel(uint32_t value, uint32_t mask) {
    if (!mask) return 0;
    int width = std::popcount(mask);
    uint32_t bits = (value & mask) >> std::countr_zero(mask);
    if (width >= 8) return bits >> (width - 8);
    uint32_t widened = 0;
    for (int filled = 0; filled < 8; filled += width) {
        int shift = 8 - width - filled;
        widened |= shift >= 0 ? bits << shift : bits >> -shift;
    }
    return widened & 0xFF;
}

uint32_t narrowedChannel(uint32_t channel8, uint32_t mask) {
    if (!mask) return 0;
    int width = std::popcount(mask);
    uint32_t bits = width >= 8 ? channel8 << (width - 8) : channel8 >> (8 - width);
    return (bits << std::countr_zero(mask)) & mask;
}

}  // namespace

PixelFormat::PixelFormat(int bitsPerPixel, bool monochromeDevice, std::vector<uint32_t> palette,
                         const ChannelMasks& masks)
    : bitsPerPixel_(bitsPerPixel), monochromeDevice_(monochromeDevice), palette_(std::move(palette)),
      masks_(masks) {}

PixelFormat PixelFormat::monochromeDevice() { return PixelFormat(1, true, {0x000000, 0xFFFFFF}, {}); }

PixelFormat PixelFormat::indexed(int bitsPerPixel, std::vector<uint32_t> palette) {
    palette.resize(std::min(palette.size(), size_t(1) << bitsPerPixel));
    return PixelFormat(bitsPerPixel, false, std::move(palette), {});
}

PixelFormat PixelFormat::masked(int bitsPerPixel, const ChannelMasks& masks) {
    return PixelFormat(bitsPerPixel, false, {}, masks);
}

PixelFormat PixelFormat::direct(int bitsPerPixel) {
    return PixelFormat(bitsPerPixel, false, {}, bitsPerPixel == 16 ? kMasks555 : ChannelMasks{});
}

uint32_t PixelFormat::valueMask() const {
    return bitsPerPixel_ >= 24 ? 0xFFFFFF : (uint32_t(1) << bitsPerPixel_) - 1;
}

uint32_t PixelFormat::rgbOf(uint32_t value) const {
    if (isIndexed()) return value < palette_.size() ? palette_[value] : 0;
    return widenedChannel(value, masks_.red) << 16 | widenedChannel(value, masks_.green) << 8 |
           widenedChannel(value, masks_.blue);
}

uint32_t PixelFormat::valueOf(uint32_t rgb) const {
    if (isIndexed()) return nearestIndex(rgb);
    return narrowedChannel(uint32_t(channel(rgb, 16)), masks_.red) |
           narrowedChannel(uint32_t(channel(rgb, 8)), masks_.green) |
           narrowedChannel(uint32_t(channel(rgb, 0)), masks_.blue);
}

uint32_t PixelFormat::nearestIndex(uint32_t rgb) const {
    uint32_t best = 0;
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < palette_.size(); ++i) {
        int distance = 0;
        for (int shift : {16, 8, 0}) {
            int delta = channel(rgb, shift) - channel(palette_[i], shift);
            distance += delta * delta;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = uint32_t(i);
        }
    }
    return best;
}

}  // namespace vlt::gdi
