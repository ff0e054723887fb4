// The colour picker: a grid of 125 colours painted in pixels, and decimal red, green and blue
// edits that OK assembles into one colour.
#pragma once

#include <windows.h>

namespace horlan {

constexpr int kSwatchCount = 128;
constexpr int kPaletteColorCount = 125;

// Cell i of the grid, in the picker's client pixels, right and bottom excluded.
RECT SwatchCell(int cell);
// The cell under a client point, or -1 outside the grid.
int SwatchAt(int x, int y);
// Cells 0 to 124: five levels each of red (slowest), green and blue (fastest).
COLORREF PaletteColor(int cell);
// What each cell showed when a picker last painted; the last three cells are never written.
extern COLORREF swatchTable[kSwatchCount];

// Runs the picker over `owner`; the colour assembled by OK, or the seed after Cancel or when the
// picker cannot be shown.
COLORREF PickColor(HWND owner, COLORREF seed);
INT_PTR CALLBACK ColorPickerProc(HWND picker, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace horlan
