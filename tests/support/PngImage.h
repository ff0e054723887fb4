// A PNG file read back, as the host's snapshots are checked: 0xRRGGBB pixels, top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vlt::test {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

std::optional<PngImage> readPng(const std::string& path);  // nullopt when unreadable

}  // namespace vlt::test
