#include "gdi/WidePenShape.h"

#include <algorithm>
#include <cmath>

namespace vlt::gdi {

namespace {

// Far enough outside any surface that clipping removes it, near enough that nothing overflows.
constexpr int64_t kFar = int64_t(1) << 30;

int clampToInt(int64_t value) { return int(std::clamp<int64_t>(value, -kFar, kFar)); }

int64_t roundToPixel(double value) { return int64_t(std::floor(value + 0.5)); }

Span clampedSpan(int64_t begin, int64_t end) { return {clampToInt(begin), clampToInt(end)}; }

// Sorted, overlapping and touching spans joined.
void mergeSpans(std::vector<Span>& spans) {
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    size_t kept = 0;
    for (const Span& span : spans) {
        if (span.end <= span.begin) continue;
        if (kept > 0 && span.begin <= spans[kept - 1].end) {
            spans[kept - 1].end = std::max(spans[kept - 1].end, span.end);
        } else {
            spans[kept++] = span;
        }
    }
    spans.resize(kept);
}

}  // namespace

WidePenShape::WidePenShape(const POINT* points, int count, int width)
    : vertices_(points, points + count), width_(width), bounds_{0, 0, 0, 0} {
    if (vertices_.empty()) return;
    for (size_t i = 0; i + 1 < vertices_.size(); ++i) addBand(vertices_[i], vertices_[i + 1]);
    int64_t left = vertices_[0].x, top = vertices_[0].y, right = left, bottom = top;
    for (const POINT& p : vertices_) {
        left = std::min<int64_t>(left, p.x);
        top = std::min<int64_t>(top, p.y);
        right = std::max<int64_t>(right, p.x);
        bottom = std::max<int64_t>(bottom, p.y);
    }
    int64_t reach = width_ / 2 + 1;
    bounds_ = {clampToInt(left - reach), clampToInt(top - reach), clampToInt(right + reach + 1),
               clampToInt(bottom + reach + 1)};
}

// The band's long edges lie half the width either side of the segment; GDI rounds its four
// corners to whole pixels before filling.
void WidePenShape::addBand(POINT from, POINT to) {
    double dx = double(to.x) - from.x;
    double dy = double(to.y) - from.y;
    double length = std::hypot(dx, dy);
    if (length == 0) return;
    double offsetX = -dy / length * double(width_) / 2;
    double offsetY = dx / length * double(width_) / 2;
    auto corner = [](double x, double y) { return Corner{roundToPixel(x), roundToPixel(y)}; };
    bands_.push_back({{corner(from.x + offsetX, from.y + offsetY), corner(to.x + offsetX, to.y + offsetY),
                       corner(to.x - offsetX, to.y - offsetY), corner(from.x - offsetX, from.y - offsetY)}});
}

// The band is convex, so a row crosses it in one piece: pixels from the left crossing up to the
// right one, the right end out.
void WidePenShape::addBandSpan(const Band& band, int64_t y, std::vector<Span>& spans) const {
    double leftmost = INFINITY;
    double rightmost = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        const Corner& a = band.corners[i];
        const Corner& b = band.corners[(i + 1) % 4];
        if ((a.y <= y) == (b.y <= y)) continue;
        double crossing = double(a.x) + double(y - a.y) * double(b.x - a.x) / double(b.y - a.y);
        leftmost = std::min(leftmost, crossing);
        rightmost = std::max(rightmost, crossing);
    }
    if (leftmost >= rightmost) return;
    spans.push_back(clampedSpan(int64_t(std::ceil(leftmost)), int64_t(std::ceil(rightmost))));
}

// The disc has `width` rows and a row of `width` parity: odd widths centre on the vertex's
// pixel, even ones have one more pixel above and left of it.
void WidePenShape::addDiscSpan(POINT centre, int64_t y, std::vector<Span>& spans) const {
    int64_t row = y - (int64_t(centre.y) - width_ / 2);
    if (row < 0 || row >= width_) return;
    double radius = double(width_ + 1) / 2;
    double fromMiddle = std::abs(double(row) + 0.5 - double(width_) / 2) + 0.5;
    double halfSquared = radius * radius - fromMiddle * fromMiddle;
    if (halfSquared <= 0) return;
    int64_t count = int64_t(std::floor(2 * std::sqrt(halfSquared) + 0.25));
    if ((count - width_) % 2 != 0) --count;
    if (count <= 0) return;
    int64_t begin = int64_t(centre.x) - (width_ % 2 == 0 ? count / 2 : (count - 1) / 2);
    spans.push_back(clampedSpan(begin, begin + count));
}

void WidePenShape::rowSpans(int y, std::vector<Span>& spans) const {
    std::vector<Span> row;
    for (const Band& band : bands_) addBandSpan(band, y, row);
    for (const POINT& vertex : vertices_) addDiscSpan(vertex, y, row);
    mergeSpans(row);
    spans.insert(spans.end(), row.begin(), row.end());
}

}  // namespace vlt::gdi
