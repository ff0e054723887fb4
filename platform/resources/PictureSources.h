// Decoded bitmaps and icons from a module's resources or from device files. Each gives null
// with the last error set when the picture is missing or cannot be decoded.
#pragma once

#include <cstddef>  // PixelImage.h uses size_t without including it

#include "gdi/PixelImage.h"

#include <windows.h>

#include <optional>

namespace vlt::resources {

std::optional<gdi::PixelImage> bitmapFromResource(HINSTANCE instance, LPCWSTR name);
std::optional<gdi::PixelImage> bitmapFromFile(LPCWSTR devicePath);

// The image of the icon that chooseIconEntry picks for cx x cy, at its stored size.
std::optional<gdi::PixelImage> iconFromResource(HINSTANCE instance, LPCWSTR name, int cx, int cy);
std::optional<gdi::PixelImage> iconFromFile(LPCWSTR devicePath, int cx, int cy);

}  // namespace vlt::resources
