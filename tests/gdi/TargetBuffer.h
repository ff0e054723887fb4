// A window-like 32-bit buffer with a target DC over it, for checking pixels GDI calls leave.
#pragma once

#include "gdi/GdiFactory.h"

#include <set>
#include <utility>
#include <vector>

namespace vlt::gdi::testing {

// Colour every pixel starts as and that tests refill with between draws; marked() counts any other
// low-24-bit value as ink.
constexpr uint32_t kPaper = 0x00FFFFFF;

class TargetBuffer {
public:
    // Row-major, one uint32_t per pixel, stride width*4 bytes. The DC writes into pixels_.data(),
    // so pixels_ must not be resized while dc_ lives. The default clip spans 2^20 pixels each way.
    TargetBuffer(int width, int height, POINT origin = {0, 0}, RECT clip = {0, 0, 1 << 20, 1 << 20})
        : width_(width), height_(height), pixels_(size_t(width) * size_t(height), kPaper) {
        dc_ = createTargetDC({pixels_.data(), width, height, width * 4}, origin, clip);
    }
    ~TargetBuffer() { destroyTargetDC(dc_); }
    // Copies are deleted because two copies would both destroy the same dc_.
    TargetBuffer(const TargetBuffer&) = delete;
    TargetBuffer& operator=(const TargetBuffer&) = delete;

    HDC dc() const { return dc_; }
    // The top byte is masked off, so whatever the DC writes there still compares equal to kPaper.
    // x and y must lie within the buffer.
    uint32_t at(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)] & 0xFFFFFF; }
    void fill(uint32_t rgb) { std::fill(pixels_.begin(), pixels_.end(), rgb); }

    // Every pixel that is no longer paper.
    std::set<std::pair<int, int>> marked() const {
        // A set of pairs orders by x, then y, which inkColumnRuns relies on to see columns in
        // ascending order.
        std::set<std::pair<int, int>> result;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (at(x, y) != kPaper) result.insert({x, y});
            }
        }
        return result;
    }

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    HDC dc_;
};

}  // namespace vlt::gdi::testing
