// The Win32 icon calls.
#include "gdi/Color.h"
#include "gdi/DeviceContext.h"
#include "gdi/GdiFactory.h"
#include "gdi/Icon.h"

using namespace vlt::gdi;

namespace {

// The icon's pixels are the colour bitmap's; a white mask pixel makes one transparent. A 32-bit
// colour bitmap with any alpha draws by its alpha instead.
PixelImage iconImage(Surface& colour, Surface& mask) {
    PixelImage image;
    image.width = colour.width();
    image.height = colour.height();
    image.sourceBitCount = colour.bitsPerPixel();
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    image.mask.resize(image.pixels.size());
    bool alphaStored = colour.bitsPerPixel() == 32;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            size_t index = size_t(y) * size_t(image.width) + size_t(x);
            uint32_t alpha = alphaStored ? colour.value(x, y) & 0xFF000000 : 0;
            image.pixels[index] = alpha | colour.pixel(x, y);
            image.hasAlpha = image.hasAlpha || alpha;
            image.mask[index] = mask.contains(x, y) && mask.pixel(x, y) == kWhite;
        }
    }
    return image;
}

}  // namespace

HICON CreateIconIndirect(PICONINFO info) {
    Bitmap* mask = info ? GdiObject::fromHandle<Bitmap>(info->hbmMask, OBJ_BITMAP) : nullptr;
    Bitmap* colour = info ? GdiObject::fromHandle<Bitmap>(info->hbmColor, OBJ_BITMAP) : nullptr;
    if (!mask || !colour) return nullptr;
    return createIconFromImage(iconImage(colour->surface(), mask->surface()));
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH flickerFreeBrush,
                UINT flags) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    Icon* drawn = Icon::fromHandle(icon);
    if (!context || !drawn || !(flags & DI_NORMAL)) return FALSE;
    if (width == 0) width = drawn->width();
    if (height == 0) height = drawn->height();
    POINT at = context->toDevice(x, y);
    RECT area = {at.x, at.y, at.x + width, at.y + height};
    Painter painter = context->painter();
    Brush* background = GdiObject::fromHandle<Brush>(flickerFreeBrush, OBJ_BRUSH);
    if (background && !background->isNull()) painter.fillRect(area, rgbFromColorref(background->color()));
    drawn->draw(painter, area, flags);
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL); }

BOOL DestroyIcon(HICON icon) { return destroyIcon(icon); }
