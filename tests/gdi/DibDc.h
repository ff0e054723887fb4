// A memory DC holding a DIB section of the given depth, orientation, colour table or masks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace vlt::gdi::testing {

class DibDc {
public:
    // `colours` (COLORREFs) become the colour table; `masks` the BI_BITFIELDS masks.
    DibDc(int width, int height, int bitCount, bool topDown, const std::vector<COLORREF>& colours = {},
          const std::vector<uint32_t>& masks = {}) {
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD table[256];
        } info{};
        info.header.biSize = sizeof(BITMAPINFOHEADER);
        info.header.biWidth = width;
        // A negative biHeight asks for top-down rows, so row 0 is the top of the picture; a
        // positive one stores the bottom row first.
        info.header.biHeight = topDown ? -height : height;
        info.header.biPlanes = 1;
        info.header.biBitCount = WORD(bitCount);
        // Any non-empty mask list switches to BI_BITFIELDS; otherwise the pixels are plain BI_RGB
        // with any colour table given.
        info.header.biCompression = masks.empty() ? BI_RGB : BI_BITFIELDS;
        info.header.biClrUsed = DWORD(colours.size());
        for (size_t i = 0; i < colours.size(); ++i) {
            // RGBQUAD orders its bytes blue, green, red, reserved, so each COLORREF is split and
            // reordered; `colours` may hold at most the 256 entries the table has room for.
            info.table[i] = {GetBValue(colours[i]), GetGValue(colours[i]), GetRValue(colours[i]), 0};
        }
        // The masks go straight after the header, where BI_BITFIELDS looks for them, so they
        // overwrite the first table entries if both lists are given.
        if (!masks.empty()) std::memcpy(info.table, masks.data(), masks.size() * sizeof(uint32_t));
        bitmap_ = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits_, nullptr, 0);
        dc_ = CreateCompatibleDC(nullptr);
        // The DC's initial bitmap is kept so the destructor can put it back before the DIB is
        // deleted.
        previous_ = SelectObject(dc_, bitmap_);
    }
    // The DIB is deselected first, then the DC and finally the bitmap are deleted, so the bitmap
    // is never deleted while a DC still holds it.
    ~DibDc() {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    // A copy would delete the same handles twice.
    DibDc(const DibDc&) = delete;
    DibDc& operator=(const DibDc&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    uint8_t* bits() const { return static_cast<uint8_t*>(bits_); }

private:
    void* bits_ = nullptr;
    HBITMAP bitmap_;
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace vlt::gdi::testing
