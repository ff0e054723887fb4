// The straight part of a wide pen's segment: a parallelogram on whole-pixel corners, the width of
// the pen across, filled as a polygon region is (rows sampled at whole coordinates, left edges
// in, right edges out).
#pragma once

#include "gdi/Shape.h"

#include <windows.h>

#include <cstdint>
#include <optional>

namespace vlt::gdi {

class PenBand {
public:
    // `from` and `to` differ.
    PenBand(POINT from, POINT to, int64_t width);

    std::optional<LongSpan> rowSpan(int64_t y) const;

private:
    struct Corner {
        int64_t x;
        int64_t y;
    };

    Corner corners_[4];
};

}  // namespace vlt::gdi
