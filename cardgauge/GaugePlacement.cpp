#include "GaugePlacement.h"

#include "GaugeDrawing.h"

#include <algorithm>

namespace {

// Offsets from the registry may be anything; a place this far off every screen draws nothing
// either way, and keeps the rows' coordinate arithmetic from overflowing.
constexpr int64_t kFarOffScreen = 0x7fff;

LONG WithinReach(int64_t coordinate) { return LONG(std::clamp(coordinate, -kFarOffScreen, kFarOffScreen)); }

}  // namespace

POINT GaugeAnchor(int32_t level, const HostRect& host, const Adjustments& adjustments) {
    const bool lowerLeft = level >= kLowerLeftLevel;
    const int64_t x = lowerLeft ? 64 : int64_t(host.right) - 120;
    const int64_t y = lowerLeft ? int64_t(host.bottom) - 42 : 72;
    return {WithinReach(x + adjustments.x), WithinReach(y + adjustments.y)};
}

RECT GaugeRefreshRect(int32_t level, const HostRect& host, const Adjustments& adjustments, int textWidth) {
    const POINT anchor = GaugeAnchor(level, host, adjustments);
    const int topRowOutline = (kCardSlotCount - 1) * kRowPitch + 1;
    const int width = std::max(kFrameWidth, kTextInset + textWidth);
    return {anchor.x, anchor.y - topRowOutline, anchor.x + width, anchor.y + kFrameHeight};
}
