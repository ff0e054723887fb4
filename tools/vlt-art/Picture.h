// Pixels handed to the writers: top-down rows of 0xAARRGGBB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vlt::art {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

inline bool isTransparent(uint32_t pixel) { return (pixel >> 24) == 0; }

}  // namespace vlt::art
