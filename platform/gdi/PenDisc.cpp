#include "gdi/PenDisc.h"

#include <cmath>

namespace vlt::gdi {

namespace {

// The largest r with r * r <= value, for value >= 0.
int64_t integerSqrt(int64_t value) {
    auto root = int64_t(std::sqrt(double(value)));
    while (root > 0 && root * root > value) --root;
    while ((root + 1) * (root + 1) <= value) ++root;
    return root;
}

// The largest number not above `limit` with the parity of `parity`.
int64_t withParity(int64_t limit, int64_t parity) { return limit - ((limit - parity) & 1); }

}  // namespace

// The square of `width` pixels starts width / 2 above and left of the centre, so even widths
// have their extra pixel above and left.
PenDisc::PenDisc(POINT centre, int64_t width)
    : left_(centre.x - width / 2), top_(centre.y - width / 2), width_(width) {}

// Offsets from the disc's middle are counted in half pixels. With a the smaller and b the larger
// of a pixel's two offsets and d = width - 1 (the disc's diameter through pixel centres), the
// pixel is in when a² + (b - 1)² < d². Beside the axes (b > a) the row's end follows the
// column rule; near the top of the disc (a <= b) it follows the row rule.
std::optional<LongSpan> PenDisc::rowSpan(int64_t y) const {
    int64_t row = y - top_;
    if (row < 0 || row >= width_) return std::nullopt;
    if (width_ <= 2) return LongSpan{left_, left_ + width_};
    int64_t diameter = width_ - 1;
    int64_t squared = diameter * diameter;
    int64_t fromMiddle = std::abs(2 * row - diameter);
    int64_t parity = diameter & 1;
    int64_t across = -1;
    int64_t besideAxis = squared - fromMiddle * fromMiddle;
    if (besideAxis > 0) {
        int64_t widest = withParity(integerSqrt(besideAxis - 1) + 1, parity);
        if (widest > fromMiddle) across = widest;
    }
    if (across < 0) {
        int64_t nearTop = squared - (fromMiddle - 1) * (fromMiddle - 1);
        if (nearTop <= 0) return std::nullopt;
        across = std::min(fromMiddle, withParity(integerSqrt(nearTop - 1), parity));
        if (across < 0) return std::nullopt;
    }
    return LongSpan{left_ + (diameter - across) / 2, left_ + (diameter + across) / 2 + 1};
}

}  // namespace vlt::gdi
