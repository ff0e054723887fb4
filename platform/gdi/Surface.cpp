#include "gdi/Surface.h"

#include "gdi/Color.h"

#include <algorithm>
#include <cstring>

namespace vlt::gdi {

namespace {

constexpr int64_t kMaxBytes = int64_t(1) << 28;

}  // namespace

Surface::Surface(uint8_t* bits, int width, int height, int bitsPerPixel, int stride, bool topDown)
    : bits_(bits), width_(width), height_(height), bitsPerPixel_(bitsPerPixel), stride_(stride),
      topDown_(topDown) {}

int Surface::strideFor(int width, int bitsPerPixel, int rowAlignment) {
    int64_t rowBits = int64_t(width) * bitsPerPixel;
    int64_t alignBits = int64_t(rowAlignment) * 8;
    return int((rowBits + alignBits - 1) / alignBits * rowAlignment);
}

std::unique_ptr<Surface> Surface::allocate(int width, int height, int bitsPerPixel,
                                           int rowAlignment, bool topDown) {
    if (width <= 0 || height <= 0 || width > (1 << 16) || height > (1 << 16)) return nullptr;
    int stride = strideFor(width, bitsPerPixel, rowAlignment);
    if (int64_t(stride) * height > kMaxBytes) return nullptr;
    std::unique_ptr<Surface> surface(
        new Surface(nullptr, width, height, bitsPerPixel, stride, topDown));
    surface->owned_.assign(size_t(stride) * size_t(height), 0);
    surface->bits_ = surface->owned_.data();
    return surface;
}

std::unique_ptr<Surface> Surface::wrap(uint8_t* bits, int width, int height, int bitsPerPixel,
                                       int strideBytes, bool topDown) {
    if (!bits || width <= 0 || height <= 0) return nullptr;
    return std::unique_ptr<Surface>(
        new Surface(bits, width, height, bitsPerPixel, strideBytes, topDown));
}

uint32_t Surface::pixel(int x, int y) const {
    const uint8_t* line = row(y);
    switch (bitsPerPixel_) {
    case 1:
        return (line[x >> 3] & (0x80 >> (x & 7))) ? kWhite : kBlack;
    case 24: {
        const uint8_t* p = line + size_t(x) * 3;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    }
    default: {
        uint32_t value;
        std::memcpy(&value, line + size_t(x) * 4, 4);
        return value & 0xFFFFFF;
    }
    }
}

void Surface::setPixel(int x, int y, uint32_t rgb) {
    uint8_t* line = row(y);
    switch (bitsPerPixel_) {
    case 1: {
        uint8_t bit = uint8_t(0x80 >> (x & 7));
        line[x >> 3] = isLight(rgb) ? uint8_t(line[x >> 3] | bit) : uint8_t(line[x >> 3] & ~bit);
        break;
    }
    case 24: {
        uint8_t* p = line + size_t(x) * 3;
        p[0] = uint8_t(rgb);
        p[1] = uint8_t(rgb >> 8);
        p[2] = uint8_t(rgb >> 16);
        break;
    }
    default: {
        uint32_t value = rgb & 0xFFFFFF;
        std::memcpy(line + size_t(x) * 4, &value, 4);
        break;
    }
    }
}

void Surface::readSpan(int x, int y, int count, uint32_t* out) const {
    if (bitsPerPixel_ == 32) {
        std::memcpy(out, row(y) + size_t(x) * 4, size_t(count) * 4);
        for (int i = 0; i < count; ++i) out[i] &= 0xFFFFFF;
        return;
    }
    if (bitsPerPixel_ == 24) {
        const uint8_t* p = row(y) + size_t(x) * 3;
        for (int i = 0; i < count; ++i, p += 3) out[i] = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
        return;
    }
    for (int i = 0; i < count; ++i) out[i] = pixel(x + i, y);
}

void Surface::writeSpan(int x, int y, int count, const uint32_t* rgb) {
    if (bitsPerPixel_ == 32) {
        std::memcpy(row(y) + size_t(x) * 4, rgb, size_t(count) * 4);
        return;
    }
    if (bitsPerPixel_ == 24) {
        uint8_t* p = row(y) + size_t(x) * 3;
        for (int i = 0; i < count; ++i, p += 3) {
            p[0] = uint8_t(rgb[i]);
            p[1] = uint8_t(rgb[i] >> 8);
            p[2] = uint8_t(rgb[i] >> 16);
        }
        return;
    }
    for (int i = 0; i < count; ++i) setPixel(x + i, y, rgb[i]);
}

void Surface::fillSpan(int x, int y, int count, uint32_t rgb) {
    if (bitsPerPixel_ == 32) {
        auto* line = reinterpret_cast<uint32_t*>(row(y)) + x;
        std::fill(line, line + count, rgb & 0xFFFFFF);
        return;
    }
    for (int i = 0; i < count; ++i) setPixel(x + i, y, rgb);
}

}  // namespace vlt::gdi
