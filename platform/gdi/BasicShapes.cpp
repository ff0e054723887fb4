#include "gdi/BasicShapes.h"

#include <algorithm>
#include <cmath>

namespace vlt::gdi {

namespace {

// The pixels whose centres lie in [from, to).
Span spanOfCentres(double from, double to) {
    return {int(std::ceil(from - 0.5)), int(std::ceil(to - 0.5))};
}

}  // namespace

void RectShape::rowSpans(int y, std::vector<Span>& spans) const {
    if (y >= rect_.top && y < rect_.bottom && rect_.right > rect_.left) {
        spans.push_back({rect_.left, rect_.right});
    }
}

void EllipseShape::rowSpans(int y, std::vector<Span>& spans) const {
    double radiusX = (rect_.right - rect_.left) / 2.0;
    double radiusY = (rect_.bottom - rect_.top) / 2.0;
    if (radiusX <= 0 || radiusY <= 0) return;
    double offset = (y + 0.5 - (rect_.top + radiusY)) / radiusY;
    if (offset <= -1 || offset >= 1) return;
    double half = radiusX * std::sqrt(1 - offset * offset);
    double centreX = rect_.left + radiusX;
    Span span = spanOfCentres(centreX - half, centreX + half);
    if (span.end > span.begin) spans.push_back(span);
}

PolygonShape::PolygonShape(const POINT* points, int count) : points_(points, points + count) {
    bounds_ = {0, 0, 0, 0};
    if (points_.empty()) return;
    bounds_ = {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
    for (const POINT& p : points_) {
        bounds_.left = std::min(bounds_.left, p.x);
        bounds_.top = std::min(bounds_.top, p.y);
        bounds_.right = std::max(bounds_.right, p.x);
        bounds_.bottom = std::max(bounds_.bottom, p.y);
    }
}

void PolygonShape::rowSpans(int y, std::vector<Span>& spans) const {
    double sampleY = y + 0.5;
    std::vector<double> crossings;
    for (size_t i = 0; i < points_.size(); ++i) {
        const POINT& a = points_[i];
        const POINT& b = points_[(i + 1) % points_.size()];
        if ((a.y <= sampleY) == (b.y <= sampleY)) continue;
        crossings.push_back(a.x + (sampleY - a.y) * (b.x - a.x) / double(b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        Span span = spanOfCentres(crossings[i], crossings[i + 1]);
        if (span.end > span.begin) spans.push_back(span);
    }
}

void RingShape::rowSpans(int y, std::vector<Span>& spans) const {
    std::vector<Span> outer;
    std::vector<Span> inner;
    outer_.rowSpans(y, outer);
    inner_.rowSpans(y, inner);
    for (Span piece : outer) {
        for (const Span& hole : inner) {
            if (hole.end <= piece.begin || hole.begin >= piece.end) continue;
            if (hole.begin > piece.begin) spans.push_back({piece.begin, hole.begin});
            piece.begin = std::max(piece.begin, hole.end);
        }
        if (piece.end > piece.begin) spans.push_back(piece);
    }
}

}  // namespace vlt::gdi
