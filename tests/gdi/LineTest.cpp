/*
 * Checks line rasterisation by drawing into a fresh 40 x 40 TargetBuffer and comparing the set of
 * changed pixels. Cosmetic (width 0) lines are compared with hand-worked pixel lists and with
 * themselves drawn backwards, and also tested through polyline joints, MoveToEx/LineTo and
 * clipping of far-off end points. Wide pens are checked against row spans taken from real GDI and
 * for caps, discs, joints, direction symmetry, and negative or huge widths. drawLine builds a new
 * buffer on every call, so results never carry over between draws.
 */
#include "TargetBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

using vlt::gdi::testing::TargetBuffer;
using PixelSet = std::set<std::pair<int, int>>;

namespace {

// A width of 0, the default, makes a cosmetic pen; the pen is deselected before it is deleted.
PixelSet drawLine(POINT from, POINT to, int width = 0) {
    TargetBuffer target(40, 40);
    HPEN pen = CreatePen(PS_SOLID, width, RGB(0, 0, 0));
    HGDIOBJ previous = SelectObject(target.dc(), pen);
    POINT points[2] = {from, to};
    EXPECT_TRUE(Polyline(target.dc(), points, 2));
    SelectObject(target.dc(), previous);
    DeleteObject(pen);
    return target.marked();
}

struct LineCase {
    POINT from;
    POINT to;
    // The pixels lit, which for a cosmetic line leave out the end point.
    PixelSet pixels;
};

class CosmeticLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CosmeticLine, LightsExactlyTheExpectedPixels) {
    const LineCase& line = GetParam();
    // Worked: from (10, 10) to (12, 11), x = 11 lies at exact y 10.5, a tie that goes to 10; drawn
    // from (12, 11) the same tie again gives 10. A zero-length cosmetic line lights nothing.
    EXPECT_EQ(drawLine(line.from, line.to), line.pixels);
}

// Hand-worked with the stepping rule: ties go to the smaller minor coordinate.
INSTANTIATE_TEST_SUITE_P(
    Lines, CosmeticLine,
    ::testing::Values(
        LineCase{{10, 10}, {14, 10}, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},
        LineCase{{14, 10}, {10, 10}, {{14, 10}, {13, 10}, {12, 10}, {11, 10}}},
        LineCase{{10, 10}, {12, 11}, {{10, 10}, {11, 10}}},
        LineCase{{12, 11}, {10, 10}, {{12, 11}, {11, 10}}},
        LineCase{{10, 10}, {11, 12}, {{10, 10}, {10, 11}}},
        LineCase{{11, 12}, {10, 10}, {{11, 12}, {10, 11}}},
        LineCase{{10, 10}, {13, 13}, {{10, 10}, {11, 11}, {12, 12}}},
        LineCase{{10, 10}, {16, 12}, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 11}, {15, 12}}},
        LineCase{{31, 4}, {31, 7}, {{31, 4}, {31, 5}, {31, 6}}},
        LineCase{{5, 5}, {5, 5}, {}}));

TEST(CosmeticLineDirections, BothDirectionsLightTheSamePixelsBarTheExcludedEnd) {
    const POINT centre{20, 20};
    for (int dx = -12; dx <= 12; ++dx) {
        for (int dy = -12; dy <= 12; ++dy) {
            POINT end{centre.x + dx, centre.y + dy};
            PixelSet forward = drawLine(centre, end);
            PixelSet backward = drawLine(end, centre);
            // Each direction leaves out a different end, so adding it back makes the sets
            // comparable; each then holds one pixel per step along the major axis, plus one.
            if (dx != 0 || dy != 0) {
                forward.insert({end.x, end.y});
                backward.insert({centre.x, centre.y});
            }
            EXPECT_EQ(forward, backward) << "to (" << dx << ", " << dy << ")";
            int length = std::max(std::abs(dx), std::abs(dy));
            EXPECT_EQ(int(forward.size()), length == 0 ? 0 : length + 1);
        }
    }
}

TEST(CosmeticPolyline, InnerVerticesStartTheNextSegmentAndTheLastPointStaysOut) {
    TargetBuffer target(20, 20);
    POINT points[] = {{2, 2}, {6, 2}, {6, 6}};
    ASSERT_TRUE(Polyline(target.dc(), points, 3));
    // The first segment lights x 2 to 5, and the second starts on the vertex (6, 2) and lights y 2
    // to 5, so the vertex is drawn once and (6, 6) stays out.
    PixelSet expected = {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {6, 3}, {6, 4}, {6, 5}};
    EXPECT_EQ(target.marked(), expected);
}

TEST(CosmeticPolyline, FewerThanTwoPointsFailAndDrawNothing) {
    TargetBuffer target(20, 20);
    POINT point{3, 3};
    EXPECT_FALSE(Polyline(target.dc(), &point, 1));
    EXPECT_TRUE(target.marked().empty());
}

TEST(CosmeticPolyline, MoveToAndLineToFollowTheSameRule) {
    TargetBuffer target(20, 20);
    POINT previous{};
    MoveToEx(target.dc(), 2, 3, nullptr);
    LineTo(target.dc(), 6, 5);
    // MoveToEx reports the current position, which LineTo left on its end point.
    MoveToEx(target.dc(), 0, 0, &previous);
    EXPECT_EQ(previous.x, 6);
    EXPECT_EQ(previous.y, 5);
    EXPECT_EQ(target.marked(), drawLine({2, 3}, {6, 5}));
}

TEST(WidePen, HorizontalLineIsABandWithRoundCapsAndItsEndPointDrawn) {
    // Width 5 gives rows 8 to 12 around y = 10; the round caps add the columns from 9 to 21 and
    // three-row tips at x 8 and 22, so unlike a cosmetic line the end point is drawn.
    PixelSet pixels = drawLine({10, 10}, {20, 10}, 5);
    PixelSet expected;
    for (int x = 9; x <= 21; ++x) {
        for (int y = 8; y <= 12; ++y) expected.insert({x, y});
    }
    for (int y = 9; y <= 11; ++y) {
        expected.insert({8, y});
        expected.insert({22, y});
    }
    EXPECT_EQ(pixels, expected);
}

TEST(WidePen, EvenWidthIsExactlyThatManyPixelsAcross) {
    // Rows 12 to 18 keep away from the round ends, where the band is wider.
    PixelSet pixels = drawLine({10, 10}, {10, 20}, 2);
    for (int y = 12; y <= 18; ++y) {
        int across = 0;
        for (int x = 5; x <= 15; ++x) across += pixels.contains({x, y});
        EXPECT_EQ(across, 2) << "row " << y;
    }
}

TEST(WidePen, ZeroLengthSegmentDrawsADisc) {
    // A width-5 disc around (10, 10) reaches 2 pixels along each axis but not the corner (8, 8) or
    // the point (13, 10).
    PixelSet pixels = drawLine({10, 10}, {10, 10}, 5);
    EXPECT_TRUE(pixels.contains({10, 10}));
    EXPECT_TRUE(pixels.contains({8, 10}));
    EXPECT_TRUE(pixels.contains({10, 12}));
    EXPECT_FALSE(pixels.contains({8, 8}));
    EXPECT_FALSE(pixels.contains({13, 10}));
}

struct RowSpan {
    int y;
    int begin;  // first pixel in
    int end;    // first pixel out
};

struct WideLineCase {
    const char* name;
    POINT from;
    POINT to;
    int width;
    std::vector<RowSpan> rows;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const WideLineCase& line, std::ostream* out) { *out << line.name; }

class WidePenPixels : public ::testing::TestWithParam<WideLineCase> {};

TEST_P(WidePenPixels, MatchRealGdi) {
    // Each case must give the same pixels in both directions. DiscOfSixteen spans rows 12 to 27
    // and, at its widest, columns 12 to 27: 16 each way.
    const WideLineCase& line = GetParam();
    PixelSet expected;
    for (const RowSpan& row : line.rows) {
        for (int x = row.begin; x < row.end; ++x) expected.insert({x, row.y});
    }
    EXPECT_EQ(drawLine(line.from, line.to, line.width), expected);
    EXPECT_EQ(drawLine(line.to, line.from, line.width), expected);
}

// Rows as real GDI draws them.
INSTANTIATE_TEST_SUITE_P(
    Lines, WidePenPixels,
    ::testing::Values(
        // The band's right side lies a pixel further out than its left one.
        WideLineCase{"OddWidthShallow", {5, 10}, {35, 15}, 3,
                     {{9, 5, 12}, {10, 4, 18}, {11, 5, 24}, {12, 11, 30}, {13, 17, 36}, {14, 23, 36},
                      {15, 29, 37}, {16, 35, 36}}},
        WideLineCase{"OddWidthRising", {30, 8}, {10, 16}, 5,
                     {{6, 29, 32}, {7, 27, 33}, {8, 24, 33}, {9, 22, 33}, {10, 19, 32}, {11, 17, 31},
                      {12, 14, 29}, {13, 12, 26}, {14, 9, 24}, {15, 8, 21}, {16, 8, 19}, {17, 8, 16},
                      {18, 9, 14}}},
        // Whole offsets (3, 4) still push the right side out; its corner shows beside the disc.
        WideLineCase{"WholeOffsets", {8, 8}, {32, 26}, 10,
                     {{3, 6, 10},   {4, 5, 11},   {4, 12, 14},  {5, 4, 15},   {6, 3, 16},   {7, 3, 18},
                      {8, 3, 19},   {9, 3, 20},   {10, 4, 22},  {11, 5, 23},  {12, 5, 24},  {13, 7, 26},
                      {14, 8, 27},  {15, 9, 28},  {16, 11, 30}, {17, 12, 31}, {18, 13, 32}, {19, 15, 34},
                      {20, 16, 35}, {21, 17, 36}, {22, 19, 36}, {23, 20, 36}, {24, 21, 37}, {25, 23, 37},
                      {26, 24, 37}, {27, 25, 37}, {28, 27, 36}, {29, 28, 35}, {30, 30, 34}}},
        // The disc follows the elliptic region's outline.
        WideLineCase{"DiscOfSixteen", {20, 20}, {20, 20}, 16,
                     {{12, 17, 23}, {13, 16, 24}, {14, 14, 26}, {15, 14, 26}, {16, 13, 27}, {17, 12, 28},
                      {18, 12, 28}, {19, 12, 28}, {20, 12, 28}, {21, 12, 28}, {22, 12, 28}, {23, 13, 27},
                      {24, 14, 26}, {25, 14, 26}, {26, 16, 24}, {27, 17, 23}}}),
    [](const ::testing::TestParamInfo<WideLineCase>& info) { return std::string(info.param.name); });

TEST(WidePen, BothDirectionsLightTheSamePixels) {
    const POINT centre{20, 20};
    for (int width = 2; width <= 9; ++width) {
        for (int dx = -12; dx <= 12; ++dx) {
            for (int dy = -12; dy <= 12; ++dy) {
                POINT end{centre.x + dx, centre.y + dy};
                // Wide pens draw both end points, so the two directions are compared without
                // adding an end back.
                EXPECT_EQ(drawLine(centre, end, width), drawLine(end, centre, width))
                    << "width " << width << " to (" << dx << ", " << dy << ")";
            }
        }
    }
}

TEST(WidePen, PolylineJointIsRoundAndFilledOnce) {
    TargetBuffer target(40, 40);
    HPEN pen = CreatePen(PS_SOLID, 4, RGB(10, 20, 30));
    HGDIOBJ previous = SelectObject(target.dc(), pen);
    POINT points[] = {{5, 30}, {20, 10}, {35, 30}};
    ASSERT_TRUE(Polyline(target.dc(), points, 3));
    SelectObject(target.dc(), previous);
    DeleteObject(pen);
    // RGB(10, 20, 30) reads back from the target as 0x0A141E. (20, 8) lies inside the round joint
    // and (20, 7) just beyond it, and (20, 16), inside the V below the vertex, stays paper.
    EXPECT_EQ(target.at(20, 10), 0x0A141Eu);
    EXPECT_EQ(target.at(20, 8), 0x0A141Eu);
    EXPECT_EQ(target.at(20, 7), vlt::gdi::testing::kPaper);
    EXPECT_EQ(target.at(20, 16), vlt::gdi::testing::kPaper);
}

}  // namespace

namespace {

// Rounds up for a positive b; C++ division truncates toward zero, so a negative a is negated,
// divided and negated back. Example: ceilDiv(3, 2) is 2 and ceilDiv(-3, 2) is -1.
int64_t ceilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

TEST(CosmeticLineClip, AFarReachingLineLightsTheSamePixelsInsideTheSurface) {
    const POINT from{-30000000, -10000000};
    const POINT to{30000000, 10000020};
    PixelSet expected;
    for (int64_t x = 0; x < 40; ++x) {
        // Nearest row to the exact line, ties to the smaller one.
        int64_t dx = int64_t(to.x) - from.x;
        int64_t dy = int64_t(to.y) - from.y;
        // The ceiling of (exact offset − 1/2) is the nearest row with ties rounding down: an exact
        // 10.5 gives 10. Products reach about 6e14, hence int64_t.
        int64_t y = from.y + ceilDiv(2 * (x - from.x) * dy - dx, 2 * dx);
        if (y >= 0 && y < 40) expected.insert({int(x), int(y)});
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(drawLine(from, to), expected);
    // A horizontal line from −2e9 to 2e9 has a span beyond int and must still light all 40 columns
    // of row 10.
    EXPECT_EQ(drawLine({-2000000000, 10}, {2000000000, 10}).size(), 40u);
}

TEST(WidePen, NegativeWidthDrawsAsItsMagnitude) {
    // Negative widths, −1 included, must match their positive counterparts pixel for pixel.
    EXPECT_EQ(drawLine({8, 9}, {30, 21}, -5), drawLine({8, 9}, {30, 21}, 5));
    EXPECT_EQ(drawLine({8, 9}, {30, 21}, -1), drawLine({8, 9}, {30, 21}, 1));
}

TEST(WidePen, HugeWidthsCoverTheSurfaceAndFinish) {
    // INT_MIN has no positive int counterpart. Every width, INT_MIN included, must still cover all
    // 1600 pixels and return.
    for (int width : {100000, 3000000, INT_MAX, INT_MIN}) {
        EXPECT_EQ(drawLine({20, 20}, {25, 22}, width).size(), 40u * 40u) << width;
        EXPECT_EQ(drawLine({-2000000000, 10}, {2000000000, 30}, width).size(), 40u * 40u) << width;
    }
}

}  // namespace
