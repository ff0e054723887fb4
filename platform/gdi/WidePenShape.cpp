#include "gdi/WidePenShape.h"

#include <algorithm>

namespace vlt::gdi {

namespace {

double squaredDistanceToSegment(double px, double py, POINT a, POINT b) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared == 0 ? 0 : ((px - a.x) * dx + (py - a.y) * dy) / lengthSquared;
    t = std::clamp(t, 0.0, 1.0);
    double nearX = a.x + t * dx - px;
    double nearY = a.y + t * dy - py;
    return nearX * nearX + nearY * nearY;
}

}  // namespace

WidePenShape::WidePenShape(const POINT* points, int count, int width)
    : points_(points, points + count), radiusSquared_(double(width) * width / 4.0),
      sampleOffset_(width % 2 == 0 ? 0.5 : 0.0), bounds_{0, 0, 0, 0} {
    if (points_.empty()) return;
    int reach = width / 2 + 1;
    bounds_ = {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
    for (const POINT& p : points_) {
        bounds_.left = std::min(bounds_.left, p.x);
        bounds_.top = std::min(bounds_.top, p.y);
        bounds_.right = std::max(bounds_.right, p.x);
        bounds_.bottom = std::max(bounds_.bottom, p.y);
    }
    bounds_ = {bounds_.left - reach, bounds_.top - reach, bounds_.right + reach + 1,
               bounds_.bottom + reach + 1};
}

bool WidePenShape::covers(int x, int y) const {
    double sampleX = x + sampleOffset_;
    double sampleY = y + sampleOffset_;
    if (points_.size() == 1) {
        return squaredDistanceToSegment(sampleX, sampleY, points_[0], points_[0]) <= radiusSquared_;
    }
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        if (squaredDistanceToSegment(sampleX, sampleY, points_[i], points_[i + 1]) <= radiusSquared_) {
            return true;
        }
    }
    return false;
}

void WidePenShape::rowSpans(int y, std::vector<Span>& spans) const {
    int x = bounds_.left;
    while (x < bounds_.right) {
        while (x < bounds_.right && !covers(x, y)) ++x;
        int begin = x;
        while (x < bounds_.right && covers(x, y)) ++x;
        if (x > begin) spans.push_back({begin, x});
    }
}

}  // namespace vlt::gdi
