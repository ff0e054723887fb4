#include "surface/DialSurface.h"

#include <windows.h>
#include <aygshell.h>

#include <algorithm>

namespace horlan {

namespace {

void adoptPicture(DialSurface& surface, HDC dc, HBITMAP source) {
    BITMAP sourceInfo = {};
    GetObjectW(source, sizeof(sourceInfo), &sourceInfo);
    surface.dib = CreateDib24(dc, sourceInfo.bmWidth, sourceInfo.bmHeight, &surface.bits);
    if (!surface.dib) {
        DeleteObject(source);
        return;
    }
    GetObjectW(surface.dib, sizeof(surface.description), &surface.description);
    surface.memoryDC = CreateCompatibleDC(dc);
    surface.previousBitmap = SelectObject(surface.memoryDC, surface.dib);
    CopyBitmapInto(surface.memoryDC, source);
    DeleteObject(source);
    if (!surface.description.bmBits) surface.description.bmBits = surface.bits;
}

}  // namespace

void LoadPictureFile(DialSurface& surface, HDC dc, const WCHAR* path) {
    if (HBITMAP source = SHLoadDIBitmap(path)) adoptPicture(surface, dc, source);
}

void LoadPictureResource(DialSurface& surface, HMODULE module, HDC dc, int resourceId) {
    if (HBITMAP source = LoadBitmapW(module, MAKEINTRESOURCEW(resourceId))) adoptPicture(surface, dc, source);
}

HBITMAP CreateDib24(HDC dc, int32_t width, int32_t height, void** bits) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

void CopyBitmapInto(HDC target, HBITMAP source) {
    if (!source) return;
    HDC scratch = CreateCompatibleDC(target);
    if (!scratch) return;
    HGDIOBJ replaced = SelectObject(scratch, source);
    BITMAP sourceInfo = {};
    GetObjectW(source, sizeof(sourceInfo), &sourceInfo);
    BitBlt(target, 0, 0, sourceInfo.bmWidth, sourceInfo.bmHeight, scratch, 0, 0, SRCCOPY);
    if (replaced) SelectObject(scratch, replaced);
    DeleteDC(scratch);
}

void Release(DialSurface& surface) {
    if (surface.memoryDC) {
        if (surface.previousBitmap) {
            SelectObject(surface.memoryDC, surface.previousBitmap);
            surface.previousBitmap = nullptr;
        }
        DeleteDC(surface.memoryDC);
        surface.memoryDC = nullptr;
    }
    if (surface.dib) {
        DeleteObject(surface.dib);
        surface.dib = nullptr;
    }
    surface.description = {};
    surface.bits = nullptr;
}

int32_t FrameTop(const DialSurface& surface, int32_t value) {
    const int64_t height = surface.description.bmHeight;
    if (height <= 0) return 0;
    return int32_t((int64_t(surface.description.bmWidth) * value) % height);
}

void CopyFrame(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, const DialSurface& surface,
               int32_t sourceTop) {
    const int32_t pictureHeight = surface.description.bmHeight;
    if (pictureHeight <= 0) return;
    sourceTop %= pictureHeight;
    for (int32_t copied = 0; copied < height;) {
        const int32_t rows = std::min(height - copied, pictureHeight - sourceTop);
        BitBlt(dc, x, y + copied, width, rows, surface.memoryDC, 0, sourceTop, SRCCOPY);
        copied += rows;
        sourceTop = 0;
    }
}

PixelBuffer24 PixelsOf(const DialSurface& surface) {
    const BITMAP& d = surface.description;
    return {static_cast<uint8_t*>(d.bmBits), d.bmWidth, d.bmHeight, d.bmWidthBytes};
}

}  // namespace horlan
