// The Win32 calls that make, select, inspect and delete GDI objects and memory DCs.
#include "gdi/DeviceContext.h"
#include "gdi/DibFormat.h"
#include "gdi/StockObjects.h"

#include <cstring>
#include <optional>

using namespace vlt::gdi;

namespace {

template <class Record>
int copyRecord(const Record& record, int size, LPVOID out) {
    if (!out) return int(sizeof(Record));
    if (size < int(sizeof(Record))) return 0;
    std::memcpy(out, &record, sizeof(Record));
    return int(sizeof(Record));
}

// Bitmaps of no size are the stock 1 x 1 monochrome one, as in Win32.
HBITMAP newBitmap(int width, int height, PixelFormat format, int rowAlignment, bool topDown, bool isDibSection) {
    if (width == 0 || height == 0) return static_cast<HBITMAP>(stockBitmap()->handle());
    auto surface = Surface::allocate(width, height, std::move(format), rowAlignment, topDown);
    if (!surface) return nullptr;
    return static_cast<HBITMAP>((new Bitmap(std::move(surface), isDibSection))->handle());
}

std::optional<PixelFormat> deviceFormat(int bitsPerPixel) {
    if (bitsPerPixel == 1) return PixelFormat::monochromeDevice();
    if (bitsPerPixel == 24 || bitsPerPixel == 32) return PixelFormat::direct(bitsPerPixel);
    return std::nullopt;
}

}  // namespace

HDC CreateCompatibleDC(HDC dc) {
    if (dc && !DeviceContext::fromHandle(dc)) return nullptr;
    return static_cast<HDC>((new DeviceContext())->handle());
}

BOOL DeleteDC(HDC dc) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context || !context->isMemory()) return FALSE;
    return context->destroy();
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    GdiObject* selected = GdiObject::fromHandle(object);
    if (!context || !selected) return nullptr;
    return context->select(selected);
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* found = GdiObject::fromHandle(object);
    if (!found || found->objType() == OBJ_DC || found->objType() == OBJ_MEMDC) return FALSE;
    return found->destroy();
}

HGDIOBJ GetStockObject(int index) {
    GdiObject* object = stockObject(index);
    return object ? object->handle() : nullptr;
}

int GetObjectW(HGDIOBJ object, int size, LPVOID out) {
    GdiObject* found = GdiObject::fromHandle(object);
    if (!found) return 0;
    switch (found->objType()) {
    case OBJ_BITMAP: return copyRecord(static_cast<Bitmap*>(found)->record(), size, out);
    case OBJ_PEN: return copyRecord(static_cast<Pen*>(found)->record(), size, out);
    case OBJ_BRUSH: return copyRecord(static_cast<Brush*>(found)->record(), size, out);
    case OBJ_FONT: return copyRecord(static_cast<Font*>(found)->record(), size, out);
    default: return 0;
    }
}

DWORD GetObjectType(HGDIOBJ object) {
    GdiObject* found = GdiObject::fromHandle(object);
    return found ? found->objType() : 0;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    GdiObject* object = context ? context->current(type) : nullptr;
    return object ? object->handle() : nullptr;
}

// Device-dependent rows are padded to 16 bits, as `bits` is laid out.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits) {
    std::optional<PixelFormat> format = deviceFormat(int(bitCount));
    if (width < 0 || height < 0 || planes != 1 || !format) return nullptr;
    HBITMAP bitmap = newBitmap(width, height, std::move(*format), 2, true, false);
    Bitmap* made = GdiObject::fromHandle<Bitmap>(bitmap, OBJ_BITMAP);
    if (made && !made->isStock() && bits) {
        Surface& surface = made->surface();
        std::memcpy(surface.bits(), bits, size_t(surface.strideBytes()) * size_t(surface.height()));
    }
    return bitmap;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if ((dc && !context) || width < 0 || height < 0) return nullptr;
    PixelFormat format = context ? context->surface().format() : PixelFormat::direct(32);
    return newBitmap(width, height, std::move(format), 2, true, false);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, HANDLE, DWORD) {
    if (bits) *bits = nullptr;
    if (!info) return nullptr;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    std::optional<PixelFormat> format = dibSectionFormat(info);
    if (!format || header.biWidth <= 0 || header.biHeight == 0) return nullptr;
    bool topDown = header.biHeight < 0;
    int64_t height = topDown ? -int64_t(header.biHeight) : int64_t(header.biHeight);
    if (height > INT32_MAX) return nullptr;
    HBITMAP bitmap = newBitmap(header.biWidth, int(height), std::move(*format), 4, topDown, true);
    Bitmap* made = GdiObject::fromHandle<Bitmap>(bitmap, OBJ_BITMAP);
    if (bits && made) *bits = made->surface().bits();
    return bitmap;
}

HPEN CreatePen(int style, int width, COLORREF color) {
    return static_cast<HPEN>((new Pen(style, width, color))->handle());
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return static_cast<HBRUSH>((new Brush(BS_SOLID, color & 0xFFFFFF))->handle());
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    if (!font) return nullptr;
    return static_cast<HFONT>((new Font(*font))->handle());
}
