// Where a tap lands on the clock.
#pragma once

#include "settings/ClockSettings.h"

#include <windows.h>

#include <cstdint>

namespace horlan {

RECT ClockRect(const ClockSettings& settings);
// Strictly inside the clock's rectangle: its edges do not count.
bool HitsClock(const ClockSettings& settings, int32_t x, int32_t y);
// The eight by eight pixels of a hit just inside the top-left corner.
bool OnSettingsCorner(const ClockSettings& settings, int32_t x, int32_t y);

}  // namespace horlan
