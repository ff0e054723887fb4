// The area a wide solid pen covers along a polyline, as GDI fills it: for every segment a band
// of the pen's width with its corners rounded to whole pixels, and a disc of that diameter at
// every vertex (round caps and joins). Each row is worked out from the geometry alone, so the
// cost of a row does not grow with the pen's width or the coordinates' size.
#pragma once

#include "gdi/Shape.h"

#include <cstdint>

namespace vlt::gdi {

class WidePenShape : public Shape {
public:
    WidePenShape(const POINT* points, int count, int width);

    RECT bounds() const override { return bounds_; }
    void rowSpans(int y, std::vector<Span>& spans) const override;

private:
    struct Corner {
        int64_t x;
        int64_t y;
    };
    struct Band {
        Corner corners[4];
    };

    void addBand(POINT from, POINT to);
    void addBandSpan(const Band& band, int64_t y, std::vector<Span>& spans) const;
    void addDiscSpan(POINT centre, int64_t y, std::vector<Span>& spans) const;

    std::vector<POINT> vertices_;
    std::vector<Band> bands_;
    int64_t width_;
    RECT bounds_;
};

}  // namespace vlt::gdi
