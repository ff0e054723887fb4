#include "controls/DialogUnits.h"

#include <cstdint>
#include <cstdlib>

namespace vlt::controls {

namespace {

constexpr char16_t alphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

int mulDiv(int value, int numerator, int denominator) {
    int64_t product = int64_t(value) * numerator;
    int64_t half = denominator / 2;
    int64_t rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return int(rounded);
}

DialogBaseUnits baseUnitsFromMetrics(int alphabetExtent, int textHeight) {
    return {(alphabetExtent / 26 + 1) / 2, textHeight};
}

DialogBaseUnits measureBaseUnits(HDC dc) {
    SIZE extent{};
    TEXTMETRICW metrics{};
    GetTextExtentPoint32W(dc, alphabet, 52, &extent);
    GetTextMetricsW(dc, &metrics);
    return baseUnitsFromMetrics(extent.cx, metrics.tmHeight);
}

int unitsToPixelsX(int units, DialogBaseUnits base) {
    return mulDiv(units, base.x, 4);
}

int unitsToPixelsY(int units, DialogBaseUnits base) {
    return mulDiv(units, base.y, 8);
}

RECT unitsToPixels(const RECT& units, DialogBaseUnits base) {
    return {unitsToPixelsX(units.left, base), unitsToPixelsY(units.top, base), unitsToPixelsX(units.right, base),
            unitsToPixelsY(units.bottom, base)};
}

}  // namespace vlt::controls
