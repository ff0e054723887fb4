// Where the gauge stands in the host's area, and what a refresh of it must cover.
#pragma once

#include "Adjustments.h"

#include "plugin_api.h"

// From this host level on the gauge stands near the lower left, below it near the upper right.
constexpr int32_t kLowerLeftLevel = 1000;

// The first row's place: the level's anchor moved by the adjustments.
POINT GaugeAnchor(int32_t level, const HostRect& host, const Adjustments& adjustments);

// Every pixel the gauge can draw: the full width of a row's frame and of outlined text
// `textWidth` wide, for all four rows above the anchor.
RECT GaugeRefreshRect(int32_t level, const HostRect& host, const Adjustments& adjustments, int textWidth);
