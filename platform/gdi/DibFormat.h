// The pixel format a BITMAPINFO describes.
#pragma once

#include "gdi/PixelFormat.h"

#include <windows.h>

#include <optional>

namespace vlt::gdi {

// Null for compressed bitmaps and depths GDI does not keep in memory. Colour tables hold
// biClrUsed entries (all 2^bits of them when it is 0); BI_BITFIELDS masks follow the header.
std::optional<PixelFormat> dibSectionFormat(const BITMAPINFO* info);

}  // namespace vlt::gdi
