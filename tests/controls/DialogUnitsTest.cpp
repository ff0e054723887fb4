#include "controls/DialogUnits.h"

#include <gtest/gtest.h>

#include <string>

namespace vlt::controls {
namespace {

TEST(DialogUnitsTest, BaseUnitsRoundTheAverageLetterWidth) {
    struct Case { int extent; int height; int x; int y; };
    for (const Case& c : {Case{312, 13, 6, 13}, Case{337, 16, 6, 16}, Case{338, 16, 7, 16}, Case{0, 0, 0, 0}}) {
        DialogBaseUnits units = baseUnitsFromMetrics(c.extent, c.height);
        EXPECT_EQ(units.x, c.x) << c.extent;
        EXPECT_EQ(units.y, c.y) << c.extent;
    }
}

// Tahoma's base units: 6 x 13 for the 8-point system font, 7 x 14 for the dialogs' 9 points.
TEST(DialogUnitsTest, BaseUnitsComeFromTheSystemFace) {
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 13));
    LOGFONTW logical{};
    logical.lfHeight = -12;
    std::u16string(u"System").copy(logical.lfFaceName, 6);
    HFONT font = CreateFontIndirectW(&logical);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    DialogBaseUnits units = measureBaseUnits(dc);
    EXPECT_EQ(units.x, 7);
    EXPECT_EQ(units.y, 14);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(font);
}

TEST(DialogUnitsTest, MappingRoundsHalvesAwayFromZero) {
    DialogBaseUnits base{6, 13};
    RECT pixels = unitsToPixels({5, 15, 125, 29}, base);
    EXPECT_EQ(pixels.left, 8);     // 7.5
    EXPECT_EQ(pixels.top, 24);     // 24.375
    EXPECT_EQ(pixels.right, 188);  // 187.5
    EXPECT_EQ(pixels.bottom, 47);  // 47.125
    EXPECT_EQ(unitsToPixelsX(-5, base), -8);
    EXPECT_EQ(unitsToPixelsY(32767, base), 53246);
}

}  // namespace
}  // namespace vlt::controls
