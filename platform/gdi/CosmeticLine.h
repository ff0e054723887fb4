// The pixels a cosmetic pen lights from `from` towards `to`: `from` in, `to` out. Ties go to the
// smaller minor coordinate, so a line lights the same pixels in both directions. Only the steps
// whose major coordinate lies inside `clip` are walked, so a far-reaching line costs what it
// shows.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace vlt::gdi {

template <class Plot>
void traceCosmeticLine(POINT from, POINT to, const RECT& clip, Plot plot) {
    int64_t dx = int64_t(to.x) - from.x;
    int64_t dy = int64_t(to.y) - from.y;
    bool xMajor = (dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy);
    int64_t majorDelta = xMajor ? dx : dy;
    int64_t minorDelta = xMajor ? dy : dx;
    int64_t major = majorDelta < 0 ? -majorDelta : majorDelta;
    int64_t minor = minorDelta < 0 ? -minorDelta : minorDelta;
    if (major == 0) return;
    int64_t majorStep = majorDelta < 0 ? -1 : 1;
    int64_t minorStep = minorDelta < 0 ? -1 : 1;
    int64_t bias = minorDelta < 0 ? 1 : 0;
    int64_t majorStart = xMajor ? from.x : from.y;
    int64_t minorStart = xMajor ? from.y : from.x;
    int64_t clipLow = xMajor ? clip.left : clip.top;
    int64_t clipHigh = (xMajor ? clip.right : clip.bottom) - 1;
    // Steps i in [first, last) whose major coordinate falls inside the clip.
    int64_t towardsLow = (clipLow - majorStart) * majorStep;
    int64_t towardsHigh = (clipHigh - majorStart) * majorStep;
    int64_t first = std::max<int64_t>(0, std::min(towardsLow, towardsHigh));
    int64_t last = std::min<int64_t>(major, std::max(towardsLow, towardsHigh) + 1);
    if (first >= last) return;
    // Minor steps taken before step `first`, and the error term there, in closed form.
    int64_t numerator = 2 * minor * first - major + bias;
    int64_t steps = numerator <= 0 ? 0 : (numerator + 2 * major - 1) / (2 * major);
    int64_t error = 2 * minor * (first + 1) - major - 2 * major * steps;
    for (int64_t i = first; i < last; ++i) {
        int64_t majorAt = majorStart + i * majorStep;
        int64_t minorAt = minorStart + steps * minorStep;
        int64_t x = xMajor ? majorAt : minorAt;
        int64_t y = xMajor ? minorAt : majorAt;
        if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) plot(int(x), int(y));
        if (error + bias > 0) {
            ++steps;
            error += 2 * minor - 2 * major;
        } else {
            error += 2 * minor;
        }
    }
}

}  // namespace vlt::gdi
