// The gauge drawn into the host's device context with the pen and font the context holds.
#pragma once

#include "CardTable.h"

constexpr int kRowPitch = 16;     // each further card's row lies this much higher
constexpr int kFrameWidth = 104;  // a row's frame, outer edges included
constexpr int kFrameHeight = 16;

constexpr COLORREF kBarColour = 0xff0000;
constexpr COLORREF kTextColour = 0xffffff;
constexpr COLORREF kOutlineColour = 0;

// How far right of the row's x its outlined text can reach: the text rectangle's inset and the
// right outline copy.
constexpr int kTextInset = 4;

// One row for each card with at least a megabyte in all, the first at (x, y), then upward.
void DrawGauge(HDC dc, int x, int y, const CardTable& cards);

// The width of the widest row text the cards give, in the context's font.
int WidestRowText(HDC dc, const CardTable& cards);

// The row's frame, its white inside and a bar `barWidth` pixels wide.
void DrawCardBar(HDC dc, int x, int y, int barWidth, COLORREF colour);

// The text 1 pixel right of the rectangle's left edge, outlined on all four sides; the
// rectangle's left edge ends 1 pixel further right.
void DrawOutlinedText(HDC dc, RECT* rect, LPCWSTR text, COLORREF textColour, COLORREF outlineColour);
