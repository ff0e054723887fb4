// How the other parts of the platform make GDI objects and device contexts without knowing
// their insides: resources hand decoded pictures over, windows hand their backing buffers over.
#pragma once

#include "gdi/PixelImage.h"

#include <windows.h>

namespace vlt::gdi {

// A bitmap holding the picture: a device-dependent, 32-bit bitmap, as LoadBitmapW gives.
HBITMAP createBitmapFromImage(const PixelImage& image);

// A DIB section holding the picture in the bit depth it was stored with where that is 16 (as
// 5-5-5, whatever masks the file had), 24 or 32 bits, else 24 bits (what SHLoadDIBitmap gives).
HBITMAP createDibSectionFromImage(const PixelImage& image);

// An icon: colour pixels plus the transparency mask (or alpha) of the image.
HICON createIconFromImage(const PixelImage& image);
bool destroyIcon(HICON icon);
// Size of an icon, or {0, 0} for a handle that is none.
SIZE iconSize(HICON icon);

// Memory owned by someone else (a window's backing buffer), 32 bits a pixel, top-down.
struct SurfaceView {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int strideBytes = 0;
};

// A device context drawing into `target`: its logical (0, 0) is `origin` in the target, and
// nothing is drawn outside `clip` (target coordinates).
HDC createTargetDC(const SurfaceView& target, POINT origin, const RECT& clip);
void destroyTargetDC(HDC dc);

}  // namespace vlt::gdi
