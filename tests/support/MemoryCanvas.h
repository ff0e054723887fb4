// A 32-bit top-down DIB selected into a memory DC: a fresh memory DC alone would give a
// monochrome compatible bitmap. Tests and benchmarks paint on it as the host does.
#pragma once

#include <windows.h>

#include <cstdint>

struct MemoryCanvas {
    MemoryCanvas(int width, int height) : width(width), height(height) {
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous = SelectObject(dc, bitmap);
    }
    ~MemoryCanvas() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    void fill(COLORREF color) {
        const RECT all = {0, 0, width, height};
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }
    // Whether anything was drawn on the canvas, which starts all zero.
    bool drawnOn() const {
        const uint32_t* pixel = static_cast<const uint32_t*>(bits);
        for (int n = 0; n < width * height; ++n)
            if (pixel[n]) return true;
        return false;
    }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    int width;
    int height;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    void* bits = nullptr;
};
