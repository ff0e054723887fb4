// The pixels a cosmetic pen lights from `from` towards `to`: `from` in, `to` out. Ties go to the
// smaller minor coordinate, so a line lights the same pixels in both directions.
#pragma once

#include <windows.h>

#include <cstdlib>

namespace vlt::gdi {

template <class Plot>
void traceCosmeticLine(POINT from, POINT to, Plot plot) {
    int dx = to.x - from.x;
    int dy = to.y - from.y;
    bool xMajor = std::abs(dx) > std::abs(dy);
    int major = xMajor ? std::abs(dx) : std::abs(dy);
    int minor = xMajor ? std::abs(dy) : std::abs(dx);
    int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    int minorDelta = xMajor ? dy : dx;
    int minorStep = minorDelta < 0 ? -1 : 1;
    int bias = minorDelta < 0 ? 1 : 0;
    int error = 2 * minor - major;
    int x = from.x;
    int y = from.y;
    for (int i = 0; i < major; ++i) {
        plot(x, y);
        if (error + bias > 0) {
            (xMajor ? y : x) += minorStep;
            error += 2 * minor - 2 * major;
        } else {
            error += 2 * minor;
        }
        (xMajor ? x : y) += majorStep;
    }
}

}  // namespace vlt::gdi
