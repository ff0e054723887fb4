// Run-length encoded 4- and 8-bit bitmaps.
#pragma once

#include "resources/DibHeader.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vlt::resources {

// Paints the runs into `pixels` (top-down, width x height, already filled with colour 0).
// Runs past the end of a row are clipped; false when the data ends inside a command or before
// the end-of-bitmap mark.
bool decodeRle(const DibHeader& header, std::span<const uint8_t> bits, std::vector<uint32_t>& pixels);

}  // namespace vlt::resources
