// Screenshots as PNG files.
#pragma once

#include "display/ScreenImage.h"

#include <string>

namespace vlt::display {

// Writes the image as 8-bit RGB; on failure returns false and says why in `error`.
bool writePng(const std::string& path, const ScreenImage& image, std::string& error);

}  // namespace vlt::display
