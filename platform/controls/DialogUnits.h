// Dialog units: a quarter of the font's average character width across, an eighth of its height down.
#pragma once

#include <windows.h>

namespace vlt::controls {

struct DialogBaseUnits {
    int x = 0;
    int y = 0;
};

// MulDiv: the product in 64 bits, rounded half away from zero.
int mulDiv(int value, int numerator, int denominator);
// Win32's rule: the average width of the 52 Latin letters, rounded, and the text height.
DialogBaseUnits baseUnitsFromMetrics(int alphabetExtent, int textHeight);
DialogBaseUnits measureBaseUnits(HDC dc);

int unitsToPixelsX(int units, DialogBaseUnits base);
int unitsToPixelsY(int units, DialogBaseUnits base);
RECT unitsToPixels(const RECT& units, DialogBaseUnits base);

}  // namespace vlt::controls
