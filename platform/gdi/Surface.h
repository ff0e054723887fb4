// Pixel memory in one of the layouts GDI keeps (see PixelFormat), rows top-down or bottom-up.
// Pixels go in and out as 0x00RRGGBB whatever the storage; values are what the memory holds.
#pragma once

#include "gdi/PixelFormat.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vlt::gdi {

class Surface {
public:
    // Null when the size is not positive or too large to hold.
    static std::unique_ptr<Surface> allocate(int width, int height, PixelFormat format,
                                             int rowAlignment, bool topDown);
    // 32-bit memory owned by someone else.
    static std::unique_ptr<Surface> wrap(uint8_t* bits, int width, int height, int strideBytes, bool topDown);

    static int strideFor(int width, int bitsPerPixel, int rowAlignment);

    int width() const { return width_; }
    int height() const { return height_; }
    const PixelFormat& format() const { return format_; }
    int bitsPerPixel() const { return format_.bitsPerPixel(); }
    int strideBytes() const { return stride_; }
    bool topDown() const { return topDown_; }
    uint8_t* bits() { return bits_; }
    RECT bounds() const { return {0, 0, width_, height_}; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    uint8_t* row(int y) { return bits_ + rowOffset(y); }
    const uint8_t* row(int y) const { return bits_ + rowOffset(y); }

    // Unchecked: callers clip first.
    uint32_t value(int x, int y) const;
    void setValue(int x, int y, uint32_t value);
    uint32_t pixel(int x, int y) const;
    // The nearest colour the format holds.
    void setPixel(int x, int y, uint32_t rgb);
    void readSpan(int x, int y, int count, uint32_t* out) const;
    void writeSpan(int x, int y, int count, const uint32_t* rgb);
    void fillSpan(int x, int y, int count, uint32_t rgb);
    void readValues(int x, int y, int count, uint32_t* out) const;
    void writeValues(int x, int y, int count, const uint32_t* values);

private:
    Surface(uint8_t* bits, int width, int height, PixelFormat format, int stride, bool topDown);
    size_t rowOffset(int y) const {
        return size_t(topDown_ ? y : height_ - 1 - y) * size_t(stride_);
    }
    bool storesRgb() const { return format_.storesRgb(); }

    std::vector<uint8_t> owned_;
    uint8_t* bits_;
    int width_;
    int height_;
    PixelFormat format_;
    int stride_;
    bool topDown_;
};

}  // namespace vlt::gdi
