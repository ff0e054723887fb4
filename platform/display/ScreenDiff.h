// What changed between two frames of the same size, as a few rectangles: a band of changed rows
// at a time, narrowed to the columns that changed in it.
#pragma once

#include "display/ScreenImage.h"

#include <vector>

namespace vlt::display {

struct DamageRect {
    int x, y, width, height;
    bool operator==(const DamageRect&) const = default;
};

// The whole screen when the sizes differ.
std::vector<DamageRect> changedRects(const ScreenImage& before, const ScreenImage& after);

}  // namespace vlt::display
