// A .png file from pixels: 8-bit RGBA, for the desktop's icons.
#pragma once

#include "Picture.h"

#include <cstdint>
#include <vector>

namespace vlt::art {

std::vector<uint8_t> writePng(const Picture& picture);

}  // namespace vlt::art
