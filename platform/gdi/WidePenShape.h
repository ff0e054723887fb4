// The area a wide solid pen covers along a polyline: a band of the pen's width around every
// segment and a disc of that diameter at every vertex (round caps and joins).
#pragma once

#include "gdi/Shape.h"

namespace vlt::gdi {

class WidePenShape : public Shape {
public:
    WidePenShape(const POINT* points, int count, int width);

    RECT bounds() const override { return bounds_; }
    void rowSpans(int y, std::vector<Span>& spans) const override;

private:
    bool covers(int x, int y) const;

    std::vector<POINT> points_;
    double radiusSquared_;
    // An even width has no middle pixel: its pixels are sampled half a pixel on, so the band
    // is exactly `width` pixels across.
    double sampleOffset_;
    RECT bounds_;
};

}  // namespace vlt::gdi
