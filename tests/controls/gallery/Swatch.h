// The owner-drawn swatch button: a colour that changes with each press.
#pragma once

#include <windows.h>

constexpr int kSwatchColourCount = 3;
COLORREF SwatchColour(int index);
void DrawSwatch(const DRAWITEMSTRUCT& item, int colourIndex);
