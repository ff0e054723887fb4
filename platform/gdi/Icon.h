// An icon: colour pixels with a transparency mask, or with alpha.
#pragma once

#include "gdi/Painter.h"
#include "gdi/PixelImage.h"

#include <windows.h>

namespace vlt::gdi {

class Icon {
public:
    explicit Icon(const PixelImage& image);
    ~Icon();
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;

    // Null for stale, foreign or null handles.
    static Icon* fromHandle(const void* handle);
    HICON handle() { return reinterpret_cast<HICON>(this); }

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    // Scaled to `destRect` as StretchBlt scales. DI_IMAGE paints the colour pixels, DI_MASK the
    // mask (black where opaque, white where transparent), DI_NORMAL lays the picture over what
    // is there: transparent pixels XOR their colour onto it (nothing changes under black).
    // Icons with alpha blend instead, DI_MASK blackening by the alpha.
    void draw(Painter& painter, const RECT& destRect, UINT flags) const;

private:
    uint8_t opacity(int x, int y) const;
    uint32_t drawnPixel(int x, int y, uint32_t under, UINT flags) const;

    PixelImage image_;
};

}  // namespace vlt::gdi
