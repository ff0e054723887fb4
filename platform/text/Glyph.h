// One rendered glyph: an 8-bit coverage mask placed relative to the pen position on the baseline.
#pragma once

#include <cstdint>
#include <vector>

namespace vlt::text {

struct Glyph {
    int left = 0;   // from the pen position to the mask's first column
    int top = 0;    // from the baseline up to the mask's first row
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<uint8_t> coverage;  // width * height bytes, rows top-down
};

}  // namespace vlt::text
