// The Win32 icon calls.
#include "gdi/Color.h"
#include "gdi/DeviceContext.h"
#include "gdi/GdiFactory.h"
#include "gdi/Icon.h"

using namespace vlt::gdi;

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
