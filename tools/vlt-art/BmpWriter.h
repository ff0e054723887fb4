// A .bmp file from pixels.
#pragma once

#include "Picture.h"

#include <cstdint>
#include <vector>

namespace vlt::art {

// Uncompressed, bottom-up, BITMAPINFOHEADER. At 8 bits and less `palette` is the colour table
// (0xRRGGBB entries) and every opaque pixel must be in it. Throws std::invalid_argument.
std::vector<uint8_t> writeBmp(const Picture& picture, int bitCount, const std::vector<uint32_t>& palette);

}  // namespace vlt::art
