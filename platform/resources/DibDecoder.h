// The pixel bits of a device-independent bitmap turned into a top-down 32-bit picture.
#pragma once

#include <cstddef>  // PixelImage.h uses size_t without including it

#include "gdi/PixelImage.h"
#include "resources/DibHeader.h"

#include <optional>
#include <span>

namespace vlt::resources {

// Bytes of one stored row: whole 32-bit words.
inline uint64_t dibRowBytes(int width, int bitCount) { return (uint64_t(width) * uint64_t(bitCount) + 31) / 32 * 4; }

// Null when `bits` is shorter than the header claims. Pixels without an alpha mask are opaque;
// palette indices past the colour table are black.
std::optional<gdi::PixelImage> decodeDibBits(const DibHeader& header, std::span<const uint8_t> bits);

}  // namespace vlt::resources
