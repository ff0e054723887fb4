#include "gdi/Surface.h"

#include <algorithm>
#include <cstring>

namespace vlt::gdi {

namespace {

constexpr int64_t kMaxBytes = int64_t(1) << 28;

}  // namespace

Surface::Surface(uint8_t* bits, int width, int height, PixelFormat format, int stride, bool topDown)
    : bits_(bits), width_(width), height_(height), format_(std::move(format)),
      stride_(stride), topDown_(topDown) {}

int Surface::strideFor(int width, int bitsPerPixel, int rowAlignment) {
    int64_t rowBits = int64_t(width) * bitsPerPixel;
    int64_t alignBits = int64_t(rowAlignment) * 8;
    return int((rowBits + alignBits - 1) / alignBits * rowAlignment);
}

std::unique_ptr<Surface> Surface::allocate(int width, int height, PixelFormat format, int rowAlignment,
                                           bool topDown) {
    if (width <= 0 || height <= 0 || width > (1 << 16) || height > (1 << 16)) return nullptr;
    int stride = strideFor(width, format.bitsPerPixel(), rowAlignment);
    if (int64_t(stride) * height > kMaxBytes) return nullptr;
    std::unique_ptr<Surface> surface(new Surface(nullptr, width, height, std::move(format), stride, topDown));
    surface->owned_.assign(size_t(stride) * size_t(height), 0);
    surface->bits_ = surface->owned_.data();
    return surface;
}

std::unique_ptr<Surface> Surface::wrap(uint8_t* bits, int width, int height, int strideBytes, bool topDown) {
    if (!bits || width <= 0 || height <= 0) return nullptr;
    return std::unique_ptr<Surface>(new Surface(bits, width, height, PixelFormat::direct(32), strideBytes, topDown));
}

uint32_t Surface::value(int x, int y) const {
    const uint8_t* line = row(y);
    switch (bitsPerPixel()) {
    case 1: return (line[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (line[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
    case 8: return line[x];
    case 16: return uint32_t(line[2 * x]) | uint32_t(line[2 * x + 1]) << 8;
    case 24: {
        const uint8_t* p = line + size_t(x) * 3;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    }
    default: {
        uint32_t stored;
        std::memcpy(&stored, line + size_t(x) * 4, 4);
        return stored;
    }
    }
}

void Surface::setValue(int x, int y, uint32_t value) {
    uint8_t* line = row(y);
    switch (bitsPerPixel()) {
    case 1: {
        uint8_t bit = uint8_t(0x80 >> (x & 7));
        line[x >> 3] = (value & 1) ? uint8_t(line[x >> 3] | bit) : uint8_t(line[x >> 3] & ~bit);
        break;
    }
    case 4: {
        int shift = (x & 1) ? 0 : 4;
        line[x >> 1] = uint8_t((line[x >> 1] & ~(0xF << shift)) | ((value & 0xF) << shift));
        break;
    }
    case 8: line[x] = uint8_t(value); break;
    case 16:
        line[2 * x] = uint8_t(value);
        line[2 * x + 1] = uint8_t(value >> 8);
        break;
    case 24: {
        uint8_t* p = line + size_t(x) * 3;
        p[0] = uint8_t(value);
        p[1] = uint8_t(value >> 8);
        p[2] = uint8_t(value >> 16);
        break;
    }
    default: std::memcpy(line + size_t(x) * 4, &value, 4); break;
    }
}

uint32_t Surface::pixel(int x, int y) const {
    uint32_t stored = value(x, y);
    return storesRgb() ? stored & 0xFFFFFF : format_.rgbOf(stored);
}

void Surface::setPixel(int x, int y, uint32_t rgb) {
    setValue(x, y, storesRgb() ? rgb & 0xFFFFFF : format_.valueOf(rgb));
}

void Surface::readValues(int x, int y, int count, uint32_t* out) const {
    if (bitsPerPixel() == 32) {
        std::memcpy(out, row(y) + size_t(x) * 4, size_t(count) * 4);
        return;
    }
    for (int i = 0; i < count; ++i) out[i] = value(x + i, y);
}

void Surface::writeValues(int x, int y, int count, const uint32_t* values) {
    if (bitsPerPixel() == 32) {
        std::memcpy(row(y) + size_t(x) * 4, values, size_t(count) * 4);
        return;
    }
    for (int i = 0; i < count; ++i) setValue(x + i, y, values[i]);
}

void Surface::readSpan(int x, int y, int count, uint32_t* out) const {
    readValues(x, y, count, out);
    for (int i = 0; i < count; ++i) out[i] = storesRgb() ? out[i] & 0xFFFFFF : format_.rgbOf(out[i]);
}

void Surface::writeSpan(int x, int y, int count, const uint32_t* rgb) {
    if (storesRgb() && bitsPerPixel() == 32) {
        auto* line = reinterpret_cast<uint32_t*>(row(y)) + x;
        std::transform(rgb, rgb + count, line, [](uint32_t colour) { return colour & 0xFFFFFF; });
        return;
    }
    for (int i = 0; i < count; ++i) setPixel(x + i, y, rgb[i]);
}

void Surface::fillSpan(int x, int y, int count, uint32_t rgb) {
    uint32_t stored = storesRgb() ? rgb & 0xFFFFFF : format_.valueOf(rgb);
    if (bitsPerPixel() == 32) {
        auto* line = reinterpret_cast<uint32_t*>(row(y)) + x;
        std::fill(line, line + count, stored);
        return;
    }
    for (int i = 0; i < count; ++i) setValue(x + i, y, stored);
}

}  // namespace vlt::gdi
