// The Win32 drawing calls: pixels, lines, figures, fills and blits.
#include "gdi/BasicShapes.h"
#include "gdi/Color.h"
#include "gdi/DeviceContext.h"
#include "gdi/WidePenShape.h"

#include <algorithm>
#include <vector>

using namespace vlt::gdi;

namespace {

std::vector<POINT> toDevice(const DeviceContext& dc, const POINT* points, int count) {
    std::vector<POINT> device(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) device[size_t(i)] = dc.toDevice(points[i].x, points[i].y);
    return device;
}

void strokePolyline(DeviceContext& dc, const std::vector<POINT>& points) {
    Pen* pen = dc.state().pen;
    if (pen->isNull() || points.empty()) return;
    Painter painter = dc.painter();
    uint32_t colour = rgbFromColorref(pen->color());
    if (pen->isCosmetic()) {
        painter.drawCosmeticPolyline(points.data(), int(points.size()), colour);
    } else {
        painter.fillShape(WidePenShape(points.data(), int(points.size()), pen->width()), colour);
    }
}

void fillWithBrush(DeviceContext& dc, const Shape& shape) {
    Brush* brush = dc.state().brush;
    if (!brush->isNull()) dc.painter().fillShape(shape, rgbFromColorref(brush->color()));
}

// FillRect's rectangle with its edges swapped into order: the edge given first stays in and the
// other out, whichever side each is on.
RECT filledArea(const RECT& rect) {
    RECT area = rect;
    if (area.right < area.left) area = {rect.right + 1, area.top, rect.left + 1, area.bottom};
    if (area.bottom < area.top) area = {area.left, rect.bottom + 1, area.right, rect.top + 1};
    return area;
}

RECT normalised(int left, int top, int right, int bottom) {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// The frame a pen draws around `area`, `width` pixels thick, centred on its edge pixels.
RECT frameOuter(const RECT& area, int width) {
    int before = (width - 1) / 2;
    int after = width / 2;
    return {area.left - before, area.top - before, area.right + after, area.bottom + after};
}

RECT inset(const RECT& rect, int by) {
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// Rectangle and Ellipse: the brush fills the figure, the pen frames it.
template <class Figure>
BOOL drawFigure(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context) return FALSE;
    RECT area = context->toDevice(normalised(left, top, right, bottom));
    fillWithBrush(*context, Figure(area));
    Pen* pen = context->state().pen;
    if (pen->isNull()) return TRUE;
    int width = std::max(1, pen->width());
    RECT outerRect = frameOuter(area, width);
    Figure outer(outerRect);
    Figure inner(inset(outerRect, width));
    context->painter().fillShape(RingShape(outer, inner), rgbFromColorref(pen->color()));
    return TRUE;
}

RECT sizedRect(POINT topLeft, int width, int height) {
    return normalised(topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height);
}

uint32_t brushPattern(DeviceContext& dc) {
    Brush* brush = dc.state().brush;
    return brush->isNull() ? 0 : rgbFromColorref(brush->color());
}

}  // namespace

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context) return CLR_INVALID;
    POINT at = context->toDevice(x, y);
    Painter painter = context->painter();
    if (!painter.inClip(at.x, at.y)) return CLR_INVALID;
    painter.plot(at.x, at.y, rgbFromColorref(color));
    return colorrefFromRgb(painter.surface().pixel(at.x, at.y));
}

COLORREF GetPixel(HDC dc, int x, int y) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context) return CLR_INVALID;
    POINT at = context->toDevice(x, y);
    Painter painter = context->painter();
    if (!painter.inClip(at.x, at.y)) return CLR_INVALID;
    return colorrefFromRgb(painter.surface().pixel(at.x, at.y));
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context || !points || count < 2) return FALSE;
    strokePolyline(*context, toDevice(*context, points, count));
    return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context) return FALSE;
    if (previous) *previous = context->state().position;
    context->state().position = {x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context) return FALSE;
    POINT ends[2] = {context->state().position, {x, y}};
    strokePolyline(*context, toDevice(*context, ends, 2));
    context->state().position = {x, y};
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return drawFigure<RectShape>(dc, left, top, right, bottom);
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    return drawFigure<EllipseShape>(dc, left, top, right, bottom);
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context || !points || count < 2) return FALSE;
    std::vector<POINT> device = toDevice(*context, points, count);
    fillWithBrush(*context, PolygonShape(device.data(), count));
    device.push_back(device.front());
    strokePolyline(*context, device);
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    Brush* fill = GdiObject::fromHandle<Brush>(brush, OBJ_BRUSH);
    if (!context || !rect || !fill) return 0;
    if (!fill->isNull()) context->painter().fillRect(filledArea(context->toDevice(*rect)), rgbFromColorref(fill->color()));
    return 1;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context || Blitter::usesSource(rop)) return FALSE;
    Painter painter = context->painter();
    Blitter::pattern(painter, sizedRect(context->toDevice(x, y), width, height), rop, brushPattern(*context));
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    if (!Blitter::usesSource(rop)) return PatBlt(dest, x, y, width, height, rop);
    DeviceContext* target = DeviceContext::fromHandle(dest);
    DeviceContext* source = DeviceContext::fromHandle(src);
    if (!target || !source || width < 0 || height < 0) return FALSE;
    POINT topLeft = target->toDevice(x, y);
    Painter painter = target->painter();
    Blitter::copy(painter, {topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height},
                  source->surface(), source->toDevice(srcX, srcY), rop, brushPattern(*target),
                  target->monoColoursFrom(*source));
    return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop) {
    if (width == srcWidth && height == srcHeight) {
        return BitBlt(dest, x, y, width, height, src, srcX, srcY, rop);
    }
    DeviceContext* target = DeviceContext::fromHandle(dest);
    DeviceContext* source = DeviceContext::fromHandle(src);
    if (!target || !source || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return FALSE;
    POINT topLeft = target->toDevice(x, y);
    POINT sourceTopLeft = source->toDevice(srcX, srcY);
    Painter painter = target->painter();
    Blitter::stretch(painter, {topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height},
                     source->surface(),
                     {sourceTopLeft.x, sourceTopLeft.y, sourceTopLeft.x + srcWidth, sourceTopLeft.y + srcHeight},
                     rop, brushPattern(*target), target->monoColoursFrom(*source), target->state().stretchMode);
    return TRUE;
}

// HALFTONE is taken as COLORONCOLOR: no averaging of the dropped pixels.
int SetStretchBltMode(HDC dc, int mode) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context || mode < BLACKONWHITE || mode > HALFTONE) return 0;
    int previous = context->state().stretchMode;
    context->state().stretchMode = mode;
    return previous;
}

int GetStretchBltMode(HDC dc) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    return context ? context->state().stretchMode : 0;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context) return ERROR;
    return context->intersectClip(context->toDevice(RECT{left, top, right, bottom}));
}

int GetClipBox(HDC dc, LPRECT rect) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context || !rect) return ERROR;
    RECT box = context->clipBox();
    *rect = context->toLogical(box);
    return isEmptyRect(box) ? NULLREGION : SIMPLEREGION;
}

int SaveDC(HDC dc) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    return context ? context->save() : 0;
}

BOOL RestoreDC(HDC dc, int saved) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    return context && context->restore(saved);
}
