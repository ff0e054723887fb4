// Pictures brought to the size a caller asked for.
#pragma once

#include <cstddef>  // PixelImage.h uses size_t without including it

#include "gdi/PixelImage.h"

namespace vlt::resources {

// Nearest-neighbour scaling of pixels and mask; the same picture when the size already fits.
gdi::PixelImage resizedImage(const gdi::PixelImage& image, int width, int height);

}  // namespace vlt::resources
