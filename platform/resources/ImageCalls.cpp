// LoadBitmapW, LoadIconW, LoadImageW and SHLoadDIBitmap: decode, then hand the picture to GDI.
#include "gdi/GdiFactory.h"
#include "resources/DibHeader.h"
#include "resources/IconDirectory.h"
#include "resources/ImageResize.h"
#include "resources/PictureSources.h"
#include "resources/SharedIcons.h"

using namespace vlt;
using namespace vlt::resources;

namespace {

HANDLE madeOrFailed(HANDLE handle) {
    if (!handle) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return handle;
}

bool sizeIsSane(int cx, int cy) {
    return cx >= 0 && cy >= 0 && uint64_t(cx) * uint64_t(cy) <= kMaxDibPixels;
}

// Bitmaps stretch to a size the caller names; a zero side keeps the stored one.
HANDLE loadBitmapImage(HINSTANCE instance, LPCWSTR name, int cx, int cy, UINT flags) {
    auto image = (flags & LR_LOADFROMFILE) ? bitmapFromFile(name) : bitmapFromResource(instance, name);
    if (!image) return nullptr;
    const int width = cx ? cx : image->width, height = cy ? cy : image->height;
    const gdi::PixelImage sized = resizedImage(std::move(*image), width, height);
    return madeOrFailed((flags & LR_CREATEDIBSECTION) ? gdi::createDibSectionFromImage(sized) : gdi::createBitmapFromImage(sized));
}

// Icons come out at the size asked for (the default one with LR_DEFAULTSIZE), else as stored.
HANDLE loadIconImage(HINSTANCE instance, LPCWSTR name, int cx, int cy, UINT flags) {
    if (flags & LR_DEFAULTSIZE) {
        cx = cx ? cx : kDefaultIconSide;
        cy = cy ? cy : kDefaultIconSide;
    }
    auto make = [&]() -> HICON {
        auto image = (flags & LR_LOADFROMFILE) ? iconFromFile(name, cx, cy) : iconFromResource(instance, name, cx, cy);
        if (!image) return nullptr;
        const int width = cx ? cx : image->width, height = cy ? cy : image->height;
        const gdi::PixelImage sized = resizedImage(std::move(*image), width, height);
        return static_cast<HICON>(madeOrFailed(gdi::createIconFromImage(sized)));
    };
    bool shared = (flags & LR_SHARED) && !(flags & LR_LOADFROMFILE);
    return shared ? sharedIcon(instance, name, cx, cy, make) : make();
}

}  // namespace

VLT_API HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
    return static_cast<HBITMAP>(loadBitmapImage(instance, name, 0, 0, LR_DEFAULTCOLOR));
}

VLT_API HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    return static_cast<HICON>(loadIconImage(instance, name, 0, 0, LR_SHARED));
}

VLT_API HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
    if (!name || !sizeIsSane(cx, cy)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    switch (type) {
    case IMAGE_BITMAP: return loadBitmapImage(instance, name, cx, cy, flags);
    case IMAGE_ICON: return loadIconImage(instance, name, cx, cy, flags);
    default: SetLastError(ERROR_NOT_SUPPORTED); return nullptr;
    }
}

VLT_API HBITMAP SHLoadDIBitmap(LPCWSTR fileName) {
    const auto image = bitmapFromFile(fileName);
    if (!image) return nullptr;
    return static_cast<HBITMAP>(madeOrFailed(gdi::createDibSectionFromImage(*image)));
}
