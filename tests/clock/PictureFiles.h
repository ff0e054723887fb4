// .bmp files for the clock's tests, written under the device root.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace clocktest {

// Colour (0xRRGGBB) of each pixel of a picture to write.
using PixelColor = std::function<uint32_t(int x, int y)>;

// Writes a width x height picture at the given bit depth (4, 8, 16 or 24).
void writePicture(const std::filesystem::path& file, int width, int height, int bitCount, const PixelColor& color);
void writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

// A strip of square frames, frame f filled with frameColor(f).
void writeStrip(const std::filesystem::path& file, int width, int height, const std::function<uint32_t(int)>& frameColor);

inline COLORREF asColorRef(uint32_t rgb) { return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace clocktest
