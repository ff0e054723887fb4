// Strokes of the clock: the scale pass with its numbers, and the two hands.
#pragma once

#include <windows.h>

#include <cstdint>

namespace horlan {

// A width of 0 draws with the one-pixel pen.
void DrawLine(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF color, int32_t width);
// Dots, ticks and numbers of a clock whose top-left corner is (left, top), as the settings ask.
void DrawDial(HDC dc, int32_t left, int32_t top, COLORREF color);
// Minute hand, then hour hand over it, for the local time and the clock's place.
void DrawHands(HDC dc);

}  // namespace horlan
