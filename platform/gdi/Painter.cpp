#include "gdi/Painter.h"

#include "gdi/Color.h"
#include "gdi/CosmeticLine.h"

#include <algorithm>

namespace vlt::gdi {

RECT intersectRects(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool isEmptyRect(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

Painter::Painter(Surface& surface, const RECT& clip)
    : surface_(surface), clip_(intersectRects(clip, surface.bounds())) {}

void Painter::plot(int x, int y, uint32_t rgb) {
    if (inClip(x, y)) surface_.setPixel(x, y, rgb);
}

void Painter::fillRect(const RECT& rect, uint32_t rgb) {
    RECT area = intersectRects(rect, clip_);
    if (isEmptyRect(area)) return;
    for (int y = area.top; y < area.bottom; ++y) surface_.fillSpan(area.left, y, area.right - area.left, rgb);
}

void Painter::invertRect(const RECT& rect) {
    RECT area = intersectRects(rect, clip_);
    uint32_t mask = surface_.format().valueMask();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) surface_.setValue(x, y, ~surface_.value(x, y) & mask);
    }
}

void Painter::fillShape(const Shape& shape, uint32_t rgb) {
    RECT area = intersectRects(shape.bounds(), clip_);
    std::vector<Span> spans;
    for (int y = area.top; y < area.bottom; ++y) {
        spans.clear();
        shape.rowSpans(y, spans);
        for (const Span& span : spans) {
            int begin = std::max<int>(span.begin, area.left);
            int end = std::min<int>(span.end, area.right);
            if (end > begin) surface_.fillSpan(begin, y, end - begin, rgb);
        }
    }
}

void Painter::drawCosmeticPolyline(const POINT* points, int count, uint32_t rgb) {
    for (int i = 0; i + 1 < count; ++i) {
        traceCosmeticLine(points[i], points[i + 1], clip_, [&](int x, int y) { surface_.setPixel(x, y, rgb); });
    }
}

void Painter::blendMask(int x, int y, int width, int height, const uint8_t* coverage, uint32_t rgb) {
    RECT area = intersectRects({x, y, x + width, y + height}, clip_);
    for (int row = area.top; row < area.bottom; ++row) {
        const uint8_t* line = coverage + size_t(row - y) * size_t(width);
        for (int column = area.left; column < area.right; ++column) {
            uint8_t alpha = line[column - x];
            if (alpha == 0) continue;
            uint32_t under = surface_.pixel(column, row);
            surface_.setPixel(column, row, alpha == 255 ? rgb : blendRgb(under, rgb, alpha));
        }
    }
}

}  // namespace vlt::gdi
