// PNG files from pixels: screenshots and the desktop's icons.
#pragma once

#include "display/ScreenImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vlt::display {

enum class PngAlpha { dropped, kept };

// The PNG of top-down rows of 0xAARRGGBB, 8 bits a channel, RGB or RGBA; null when libpng fails.
std::optional<std::vector<uint8_t>> encodePng(int width, int height, std::span<const uint32_t> pixels, PngAlpha alpha);

// Writes the image as 8-bit RGB; on failure returns false and says why in `error`.
bool writePng(const std::string& path, const ScreenImage& image, std::string& error);

}  // namespace vlt::display
