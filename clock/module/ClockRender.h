// Building the clock's picture and drawing the whole clock.
#pragma once

#include "plugin_api.h"

#include <windows.h>

namespace horlan {

// The user's picture, else the built-in dial; an animated clock is one square frame.
void LoadDialPicture();
// Scale, numbers and settings marker into the picture, into every whole frame of a strip.
void PrerenderDial();
// The picture (or its current frame) and the hands; without a picture, nothing at all.
void RenderClock(HDC dc);
// The 46-pixel limit is applied after the zero limit, whatever the clock's size.
void ClampClockPosition(const HostRect& rect);

}  // namespace horlan
