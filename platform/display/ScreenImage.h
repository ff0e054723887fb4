// The composed device screen: top-down rows, 0x00RRGGBB a pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vlt::display {

struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

}  // namespace vlt::display
