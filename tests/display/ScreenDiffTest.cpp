#include "display/ScaledView.h"
#include "display/ScreenDiff.h"

#include <gtest/gtest.h>

namespace {

using vlt::display::changedRects;
using vlt::display::DamageRect;
using vlt::display::ScaledView;
using vlt::display::ScreenImage;

ScreenImage blank(int width, int height) { return {width, height, std::vector<uint32_t>(size_t(width * height))}; }

void set(ScreenImage& image, int x, int y) { image.pixels[size_t(y * image.width + x)] = 0xFF0000; }

TEST(ScreenDiff, OneRectangleABandOfChangedRows) {
    ScreenImage before = blank(240, 320), after = before;
    EXPECT_TRUE(changedRects(before, after).empty());
    set(after, 5, 10);
    set(after, 30, 12);
    set(after, 100, 200);
    EXPECT_EQ(changedRects(before, after), (std::vector<DamageRect>{{5, 10, 1, 1}, {30, 12, 1, 1}, {100, 200, 1, 1}}))
        << "row 11 is unchanged, so rows 10 and 12 are separate bands";
    set(after, 7, 11);
    EXPECT_EQ(changedRects(before, after), (std::vector<DamageRect>{{5, 10, 26, 3}, {100, 200, 1, 1}}));
}

TEST(ScreenDiff, ANewSizeIsAllDamaged) {
    EXPECT_EQ(changedRects(ScreenImage{}, blank(240, 320)), (std::vector<DamageRect>{{0, 0, 240, 320}}));
}

TEST(ScaledView, LargestWholeScaleCentredWithPixelsMappedBack) {
    struct Case {
        int windowWidth, windowHeight, scale, left, top;
    };
    for (Case c : {Case{240, 320, 1, 0, 0}, Case{480, 640, 2, 0, 0}, Case{800, 650, 2, 160, 5}, Case{719, 960, 2, 119, 160},
                   Case{100, 100, 1, 0, 0}}) {
        ScaledView view = ScaledView::fit(240, 320, c.windowWidth, c.windowHeight);
        EXPECT_EQ(view.scale, c.scale) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(view.left, c.left) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(view.top, c.top) << c.windowWidth << "x" << c.windowHeight;
    }
    ScaledView view = ScaledView::fit(240, 320, 800, 650);
    EXPECT_EQ(view.screenX(160), 0);
    EXPECT_EQ(view.screenX(161), 0);
    EXPECT_EQ(view.screenX(162), 1);
    EXPECT_EQ(view.screenX(159), -1) << "left of the picture is off the screen, not column 0";
    EXPECT_EQ(view.screenY(5 + 640), 320);
}

TEST(ScaledView, DefaultScaleFitsTwoThirdsOfTheUsableHeight) {
    EXPECT_EQ(ScaledView::forDisplay(320, 1080), 2);
    EXPECT_EQ(ScaledView::forDisplay(320, 1440), 3);
    EXPECT_EQ(ScaledView::forDisplay(320, 2160), 4);
    EXPECT_EQ(ScaledView::forDisplay(320, 768), 1);
    EXPECT_EQ(ScaledView::forDisplay(320, 959), 1) << "two thirds of 959 is just short of 640";
    EXPECT_EQ(ScaledView::forDisplay(320, 960), 2);
    EXPECT_EQ(ScaledView::forDisplay(320, 480), 1) << "never below 1";
}

}  // namespace
