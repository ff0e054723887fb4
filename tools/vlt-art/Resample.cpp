#include "Resample.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vlt::art {
namespace {

// The old pixels that new pixel `index` covers along one axis, with the share of each.
std::vector<std::pair<int, double>> coverage(int index, int oldSize, int newSize) {
    const double from = double(index) * oldSize / newSize, to = double(index + 1) * oldSize / newSize;
    std::vector<std::pair<int, double>> shares;
    for (int old = int(from); old < to && old < oldSize; ++old) {
        double share = std::min(to, old + 1.0) - std::max(from, double(old));
        if (share > 0) shares.emplace_back(old, share);
    }
    return shares;
}

uint32_t channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// Colours are weighted by their alpha, so transparent pixels lend no colour to their neighbours.
uint32_t average(const Picture& picture, const std::vector<std::pair<int, double>>& rows,
                 const std::vector<std::pair<int, double>>& columns) {
    double alpha = 0, area = 0, colour[3] = {0, 0, 0};
    for (const auto& [y, rowShare] : rows) {
        for (const auto& [x, columnShare] : columns) {
            const uint32_t pixel = picture.at(x, y);
            const double weight = rowShare * columnShare, opacity = channel(pixel, 24) / 255.0;
            area += weight;
            alpha += weight * opacity;
            for (int c = 0; c < 3; ++c) colour[c] += weight * opacity * channel(pixel, 16 - 8 * c);
        }
    }
    if (alpha <= 0) return 0;
    uint32_t result = uint32_t(std::lround(255 * alpha / area)) << 24;
    for (int c = 0; c < 3; ++c) result |= uint32_t(std::lround(colour[c] / alpha)) << (16 - 8 * c);
    return result;
}

}  // namespace

Picture resample(const Picture& picture, int width, int height) {
    Picture result{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
    for (int y = 0; y < height; ++y) {
        const auto rows = coverage(y, picture.height, height);
        for (int x = 0; x < width; ++x)
            result.pixels[size_t(y) * size_t(width) + size_t(x)] =
                average(picture, rows, coverage(x, picture.width, width));
    }
    return result;
}

}  // namespace vlt::art
