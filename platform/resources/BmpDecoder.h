// Bitmaps as a .bmp file holds them and as a bitmap resource holds them (no file header).
#pragma once

#include <cstddef>  // PixelImage.h uses size_t without including it

#include "gdi/PixelImage.h"

#include <cstdint>
#include <optional>
#include <span>

namespace vlt::resources {

std::optional<gdi::PixelImage> decodeBmpFile(std::span<const uint8_t> file);

// Header, colour table and bits back to back.
std::optional<gdi::PixelImage> decodePackedDib(std::span<const uint8_t> dib);

}  // namespace vlt::resources
