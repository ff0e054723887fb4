// A memory device context over a 32-bit DIB section, cleared to a background colour.
#pragma once

#include <windows.h>

namespace cardgauge::test {

class PaintSurface {
public:
    static constexpr COLORREF kBackground = 0x00ff00;

    PaintSurface(int width, int height);
    ~PaintSurface();
    PaintSurface(const PaintSurface&) = delete;
    PaintSurface& operator=(const PaintSurface&) = delete;

    HDC dc() const { return dc_; }
    COLORREF pixel(int x, int y) const;
    bool samePixelsAs(const PaintSurface& other) const;
    // The rightmost column of [left, right) holding `colour` in any row of [top, bottom), or -1.
    int rightmostColumnOf(COLORREF colour, int left, int top, int right, int bottom) const;

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    uint32_t* bits_ = nullptr;
};

}  // namespace cardgauge::test
