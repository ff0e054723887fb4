// The clock's background picture: a 24-bit DIB section in a memory device context, used whole
// or as a vertical strip of square frames.
#pragma once

#include "glyphs/PixelBuffer24.h"

#include <windows.h>

#include <cstdint>

namespace horlan {

struct DialSurface {
    HDC memoryDC = nullptr;
    HBITMAP dib = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    BITMAP description = {};
    void* bits = nullptr;
};

// Both loaders expect an empty surface and leave it empty when the picture cannot be had.
void LoadPictureFile(DialSurface& surface, HDC dc, const WCHAR* path);
void LoadPictureResource(DialSurface& surface, HMODULE module, HDC dc, int resourceId);
HBITMAP CreateDib24(HDC dc, int32_t width, int32_t height, void** bits);
void CopyBitmapInto(HDC target, HBITMAP source);
void Release(DialSurface& surface);

// Source row of the frame for an hour or a minute: (W x value) mod H.
int32_t FrameTop(const DialSurface& surface, int32_t value);
// Copies a width x height window whose top is sourceTop. A window running past the bottom of the
// picture continues from its top row, so every strip, even one shorter than a frame or not a
// whole number of frames tall, fills the whole clock.
void CopyFrame(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, const DialSurface& surface,
               int32_t sourceTop);

PixelBuffer24 PixelsOf(const DialSurface& surface);

}  // namespace horlan
