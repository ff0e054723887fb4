// The round end or join of a wide pen: the disc GDI lays at a vertex, the same pixels as the
// elliptic region of the pen's width around it.
#pragma once

#include "gdi/Shape.h"

#include <windows.h>

#include <cstdint>
#include <optional>

namespace vlt::gdi {

class PenDisc {
public:
    PenDisc(POINT centre, int64_t width);

    std::optional<LongSpan> rowSpan(int64_t y) const;

private:
    int64_t left_;
    int64_t top_;
    int64_t width_;
};

}  // namespace vlt::gdi
