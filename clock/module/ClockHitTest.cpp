/*
 * Tests tap points against the clock's rectangle, built from its position and size in the
 * settings. The settings corner is a small zone tested only inside that rectangle.
 */
#include "module/ClockHitTest.h"

namespace horlan {

namespace {
constexpr int32_t kCornerSize = 8;
}

RECT ClockRect(const ClockSettings& settings) {
    return {settings.X, settings.Y, settings.X + settings.Width, settings.Y + settings.Height};
}

bool HitsClock(const ClockSettings& settings, int32_t x, int32_t y) {
    const RECT clock = ClockRect(settings);
    return clock.left < x && x < clock.right && clock.top < y && y < clock.bottom;
}

bool OnSettingsCorner(const ClockSettings& settings, int32_t x, int32_t y) {
    // With X 10 the corner takes x 11 to 18: strictly past the left edge, at most 8 pixels
    // further.
    return HitsClock(settings, x, y) && x <= settings.X + kCornerSize && y <= settings.Y + kCornerSize;
}

}  // namespace horlan
