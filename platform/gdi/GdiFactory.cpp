#include "gdi/GdiFactory.h"

#include "gdi/Color.h"
#include "gdi/DeviceContext.h"
#include "gdi/Icon.h"

#include <vector>

namespace vlt::gdi {

namespace {

HBITMAP bitmapHolding(const PixelImage& image, int bitsPerPixel, int rowAlignment, bool isDibSection) {
    if (image.pixels.size() < size_t(image.width) * size_t(image.height)) return nullptr;
    auto surface = Surface::allocate(image.width, image.height, PixelFormat::direct(bitsPerPixel), rowAlignment, false);
    if (!surface) return nullptr;
    std::vector<uint32_t> row(static_cast<size_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) row[size_t(x)] = image.at(x, y) & kWhite;
        surface->writeSpan(0, y, image.width, row.data());
    }
    return static_cast<HBITMAP>((new Bitmap(std::move(surface), isDibSection))->handle());
}

}  // namespace

HBITMAP createBitmapFromImage(const PixelImage& image) { return bitmapHolding(image, 32, 2, false); }

HBITMAP createDibSectionFromImage(const PixelImage& image) {
    const int depth = image.sourceBitCount == 16 || image.sourceBitCount == 32 ? image.sourceBitCount : 24;
    return bitmapHolding(image, depth, 4, true);
}

HICON createIconFromImage(const PixelImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < size_t(image.width) * size_t(image.height)) {
        return nullptr;
    }
    return (new Icon(image))->handle();
}

bool destroyIcon(HICON icon) {
    Icon* found = Icon::fromHandle(icon);
    delete found;
    return found != nullptr;
}

SIZE iconSize(HICON icon) {
    Icon* found = Icon::fromHandle(icon);
    return found ? SIZE{found->width(), found->height()} : SIZE{0, 0};
}

HDC createTargetDC(const SurfaceView& target, POINT origin, const RECT& clip) {
    auto surface = Surface::wrap(reinterpret_cast<uint8_t*>(target.pixels), target.width,
                                 target.height, target.strideBytes, true);
    if (!surface) return nullptr;
    return static_cast<HDC>((new DeviceContext(std::move(surface), origin, clip))->handle());
}

void destroyTargetDC(HDC dc) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (context && !context->isMemory()) context->destroy();
}

}  // namespace vlt::gdi
