// A PNG file read back, as the host's snapshots are checked: 0xRRGGBB pixels, top row first.
#pragma once

#include "display/ScreenImage.h"

#include <optional>
#include <string>

namespace vlt::test {

// The same layout as the screen the host writes out.
using PngImage = vlt::display::ScreenImage;

std::optional<PngImage> readPng(const std::string& path);  // nullopt when unreadable

}  // namespace vlt::test
