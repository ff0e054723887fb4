// One image of an icon: a bitmap of twice its height, the colour rows and then the AND mask.
#pragma once

#include <cstddef>  // PixelImage.h uses size_t without including it

#include "gdi/PixelImage.h"

#include <cstdint>
#include <optional>
#include <span>

namespace vlt::resources {

// Icons are at most this many pixels a side.
inline constexpr int kMaxIconSide = 256;

// The picture with its mask; a 32-bit image whose alpha bytes are all zero is taken as opaque
// (an old-style icon that relies on the mask alone).
std::optional<gdi::PixelImage> decodeIconImage(std::span<const uint8_t> data);

}  // namespace vlt::resources
