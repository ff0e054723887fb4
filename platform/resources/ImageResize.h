// Pictures brought to the size a caller asked for.
#pragma once

#include <cstddef>  // PixelImage.h uses size_t without including it

#include "gdi/PixelImage.h"

namespace vlt::resources {

// Nearest-neighbour scaling of pixels and mask; the picture itself, moved and not copied, when
// the size already fits.
gdi::PixelImage resizedImage(gdi::PixelImage image, int width, int height);

}  // namespace vlt::resources
