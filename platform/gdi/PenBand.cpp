#include "gdi/PenBand.h"

#include <algorithm>
#include <cmath>

namespace vlt::gdi {

namespace {

using Wide = __int128;

int64_t roundHalfUp(double value) { return int64_t(std::floor(value + 0.5)); }

int64_t roundHalfAway(double value) {
    return value < 0 ? -int64_t(std::floor(0.5 - value)) : int64_t(std::floor(value + 0.5));
}

// Past the value, away from zero, even when it is whole.
int64_t beyond(double value) {
    return value < 0 ? -int64_t(std::floor(-value)) - 1 : int64_t(std::floor(value)) + 1;
}

struct Offset {
    int64_t x;
    int64_t y;
};

// Where one side of the band lies from a segment end, given the exact offset half the pen's
// width across. Upright and level segments round it to the nearest pixel. Slanted ones round
// the side facing left (x <= 0) to the nearest pixel, halves away from zero, and move the side
// facing right to the next whole pixel beyond it on both axes, so the band comes out about a
// pixel wider on its right. GDI draws it that way whichever end the segment starts from.
Offset sideOffset(double x, double y, bool slanted) {
    if (!slanted) return {roundHalfUp(x), roundHalfUp(y)};
    if (x > 0) return {beyond(x), beyond(y)};
    return {roundHalfAway(x), roundHalfAway(y)};
}

int64_t ceilDiv(Wide numerator, Wide denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide quotient = numerator / denominator;
    if (numerator % denominator > 0) ++quotient;
    return int64_t(quotient);
}

}  // namespace

PenBand::PenBand(POINT from, POINT to, int64_t width) {
    double dx = double(to.x) - from.x;
    double dy = double(to.y) - from.y;
    double length = std::hypot(dx, dy);
    double offsetX = -dy / length * double(width) / 2;
    double offsetY = dx / length * double(width) / 2;
    bool slanted = dx != 0 && dy != 0;
    Offset one = sideOffset(offsetX, offsetY, slanted);
    Offset other = sideOffset(-offsetX, -offsetY, slanted);
    corners_[0] = {from.x + one.x, from.y + one.y};
    corners_[1] = {to.x + one.x, to.y + one.y};
    corners_[2] = {to.x + other.x, to.y + other.y};
    corners_[3] = {from.x + other.x, from.y + other.y};
}

// An edge crosses row y when y lies in [its top, its bottom); the parallelogram is convex, so a
// row meets two edges or none.
std::optional<LongSpan> PenBand::rowSpan(int64_t y) const {
    int64_t crossings[2];
    int found = 0;
    for (int i = 0; i < 4 && found < 2; ++i) {
        const Corner& a = corners_[i];
        const Corner& b = corners_[(i + 1) % 4];
        if ((a.y <= y) == (b.y <= y)) continue;
        crossings[found++] = a.x + ceilDiv(Wide(y - a.y) * (b.x - a.x), b.y - a.y);
    }
    if (found < 2) return std::nullopt;
    int64_t begin = std::min(crossings[0], crossings[1]);
    int64_t end = std::max(crossings[0], crossings[1]);
    if (end <= begin) return std::nullopt;
    return LongSpan{begin, end};
}

}  // namespace vlt::gdi
