#include "gdi/Icon.h"

#include "gdi/Color.h"
#include "gdi/ObjectCounters.h"
#include "gdi/StretchAxis.h"

#include <unordered_set>

namespace vlt::gdi {

namespace {

std::unordered_set<const void*>& liveIcons() {
    static std::unordered_set<const void*> icons;
    return icons;
}

}  // namespace

Icon::Icon(const PixelImage& image) : image_(image) {
    liveIcons().insert(this);
    countIcon(+1);
}

Icon::~Icon() {
    liveIcons().erase(this);
    countIcon(-1);
}

Icon* Icon::fromHandle(const void* handle) {
    if (!handle || !liveIcons().contains(handle)) return nullptr;
    return static_cast<Icon*>(const_cast<void*>(handle));
}

uint8_t Icon::opacity(int x, int y) const {
    size_t index = size_t(y) * size_t(image_.width) + size_t(x);
    if (image_.hasAlpha) return uint8_t(image_.pixels[index] >> 24);
    bool transparent = index < image_.mask.size() && image_.mask[index] != 0;
    return transparent ? 0 : 255;
}

// Either part alone is copied; together, a masked icon ANDs its mask onto the destination,
// then XORs its colours over that, so colour under a transparent mask pixel tints or inverts
// what is there.
uint32_t Icon::drawnPixel(int x, int y, uint32_t under, UINT flags) const {
    uint32_t colour = image_.at(x, y) & kWhite;
    UINT part = flags & DI_NORMAL;
    if (part == DI_IMAGE) return colour;
    if (image_.hasAlpha) return blendRgb(under, part == DI_MASK ? kBlack : colour, opacity(x, y));
    uint32_t mask = opacity(x, y) ? kBlack : kWhite;
    return part == DI_MASK ? mask : (under & mask) ^ colour;
}

void Icon::draw(Painter& painter, const RECT& destRect, UINT flags) const {
    int destWidth = destRect.right - destRect.left;
    int destHeight = destRect.bottom - destRect.top;
    if (destWidth <= 0 || destHeight <= 0 || image_.width <= 0 || image_.height <= 0) return;
    RECT area = intersectRects(destRect, painter.clip());
    Surface& surface = painter.surface();
    StretchAxis columns(0, image_.width, destRect.left, destWidth);
    StretchAxis rows(0, image_.height, destRect.top, destHeight);
    for (int y = area.top; y < area.bottom; ++y) {
        int sourceY = rows.first(y);  // as COLORONCOLOR shrinks
        for (int x = area.left; x < area.right; ++x) {
            int sourceX = columns.last(x);
            surface.setPixel(x, y, drawnPixel(sourceX, sourceY, surface.pixel(x, y), flags));
        }
    }
}

}  // namespace vlt::gdi
