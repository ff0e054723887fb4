#include "PaintSurface.h"

#include <algorithm>

namespace cardgauge::test {

PaintSurface::PaintSurface(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<uint32_t*>(bits);
    previousBitmap_ = SelectObject(dc_, bitmap_);
    const RECT all = {0, 0, width, height};
    HBRUSH background = CreateSolidBrush(kBackground);
    FillRect(dc_, &all, background);
    DeleteObject(background);
}

PaintSurface::~PaintSurface() {
    SelectObject(dc_, previousBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

COLORREF PaintSurface::pixel(int x, int y) const { return GetPixel(dc_, x, y); }

bool PaintSurface::samePixelsAs(const PaintSurface& other) const {
    const size_t count = size_t(width_) * size_t(height_);
    return width_ == other.width_ && height_ == other.height_ && std::equal(bits_, bits_ + count, other.bits_);
}

int PaintSurface::rightmostColumnOf(COLORREF colour, int left, int top, int right, int bottom) const {
    for (int x = right - 1; x >= left; --x)
        for (int y = top; y < bottom; ++y)
            if (pixel(x, y) == colour) return x;
    return -1;
}

}  // namespace cardgauge::test
