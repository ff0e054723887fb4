// The area a wide solid pen covers along a polyline, as GDI fills it: a band of the pen's width
// along every segment and a disc of that diameter at every vertex (round caps and joins). Each
// row is worked out from the geometry alone, so the cost of a row does not grow with the pen's
// width or the coordinates' size.
#pragma once

#include "gdi/PenBand.h"
#include "gdi/PenDisc.h"
#include "gdi/Shape.h"

#include <vector>

namespace vlt::gdi {

class WidePenShape : public Shape {
public:
    WidePenShape(const POINT* points, int count, int width);

    RECT bounds() const override { return bounds_; }
    void rowSpans(int y, std::vector<Span>& spans) const override;

private:
    std::vector<PenBand> bands_;
    std::vector<PenDisc> discs_;
    RECT bounds_;
};

}  // namespace vlt::gdi
