/*
 * Tests the dial's arithmetic and drawing. BuildDialTables fills 60 sine and negated-cosine
 * entries scaled to 100. DialGeometry turns a dial position into pixel points for a given box, and
 * PlaceNumber picks a numeral's cell and band in the glyph sheet by style. The drawing tests use
 * the module's shared dialTables and clockSettings, filled in by the DialDrawingTest fixture.
 */
#include "ClockTestbed.h"

#include "dial/DialDrawing.h"
#include "dial/DialGeometry.h"
#include "dial/NumberPlacement.h"
#include "module/ModuleObjects.h"

#include <vector>

namespace {

using horlan::DialGeometry;

horlan::DialTables builtTables() {
    horlan::DialTables tables;
    horlan::BuildDialTables(tables);
    return tables;
}

void expectPoint(POINT actual, POINT expected, const char* what) {
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
}

TEST(DialTables, HoldTheTruncatedSinesAndNegatedCosines) {
    // Index i stands for i × 6 degrees, so index 15 (90 degrees) holds 100 and index 45 holds
    // -100.
    const std::vector<int32_t> sines = {
        0,   10,  20,  30,  40,  49,  58,  66,  74,  80,  86,  91,  95,  97,  99,  100, 99,  97,  95,  91,
        86,  80,  74,  66,  58,  50,  40,  30,  20,  10,  0,   -10, -20, -30, -40, -49, -58, -66, -74, -80,
        -86, -91, -95, -97, -99, -100, -99, -97, -95, -91, -86, -80, -74, -66, -58, -50, -40, -30, -20, -10};
    const horlan::DialTables tables = builtTables();
    for (int i = 0; i < horlan::kDialPositions; ++i) {
        EXPECT_EQ(tables.SinTable[i], sines[size_t(i)]) << "sine " << i;
        // -cos θ = sin(θ + 270°), and 270 degrees is 45 steps of 6, hence the shift by 45 modulo
        // 60.
        EXPECT_EQ(tables.NegCosTable[i], sines[size_t((i + 45) % 60)]) << "negated cosine " << i;
    }
}

TEST(DialGeometry, PointsOfA63PixelDial) {
    const horlan::DialTables tables = builtTables();
    const DialGeometry dial(tables, 0, 0, 63, 63);
    // The centre of a 63-pixel box is 63 / 2 truncated, 31, on both axes.
    expectPoint(dial.centre(), {31, 31}, "centre");
    // At position 0 the dot, the tick end and the number centre lie 27, 24 and 21 pixels above the
    // centre.
    expectPoint(dial.dot(0), {31, 4}, "dot 0");
    expectPoint(dial.tickEnd(0), {31, 7}, "tick 0");
    expectPoint(dial.numberCentre(0), {31, 10}, "number 0");
    expectPoint(dial.dot(5), {44, 8}, "dot 5");
    expectPoint(dial.tickEnd(5), {43, 10}, "tick 5");
    expectPoint(dial.numberCentre(5), {41, 13}, "number 5");
    expectPoint(dial.dot(15), {58, 31}, "dot 15");
    expectPoint(dial.tickEnd(15), {55, 31}, "tick 15");
    expectPoint(dial.numberCentre(15), {52, 31}, "number 15");
}

TEST(DialGeometry, HandEndsOfA63PixelDial) {
    const horlan::DialTables tables = builtTables();
    const DialGeometry dial(tables, 0, 0, 63, 63);
    expectPoint(dial.minuteHandEnd(0), {31, 4}, "15:00 minute");
    // At 15:00 the hour hand points right and ends 18 pixels from the centre, shorter than the
    // 27-pixel minute hand.
    expectPoint(dial.hourHandEnd(15, 0), {49, 31}, "15:00 hour");
    expectPoint(dial.minuteHandEnd(30), {31, 58}, "09:30 minute");
    // 9 hours × 5 plus 30 minutes / 12 gives 45 + 2 = 47.
    EXPECT_EQ(DialGeometry::hourHandPosition(9, 30), 47);
    expectPoint(dial.hourHandEnd(9, 30), {14, 28}, "09:30 hour");
    // 21:30 lands on the same point as 09:30, so hours count modulo 12.
    expectPoint(dial.hourHandEnd(21, 30), {14, 28}, "21:30 hour");
}

// In a zero-sized box every point collapses onto the box's corner (5, 9).
TEST(DialGeometry, ZeroSizeCollapsesOntoTheCorner) {
    const horlan::DialTables tables = builtTables();
    const DialGeometry dial(tables, 5, 9, 0, 0);
    for (int i : {0, 7, 15, 44})
        for (POINT p : {dial.dot(i), dial.tickEnd(i), dial.numberCentre(i), dial.minuteHandEnd(i)})
            expectPoint(p, {5, 9}, "collapsed");
}

struct PlacementCase {
    int32_t numType;
    horlan::NumberPlacement expected;
};

// The number's centre minus half the cell gives its corner: 41 − 4 = 37 for 8-pixel cells and 41 −
// 5 = 36 for 10-pixel ones. Styles 1 and 2 move to bands 8 and 16 of the sheet, and the unknown
// style 7 behaves like style 0. The colour passes through unchanged.
TEST(NumberPlacement, StylesPickCellSizeAndBand) {
    const POINT centre = {41, 13};
    const PlacementCase cases[] = {
        {0, {37, 9, 8, 8, 8, 0, 0x123}},
        {1, {37, 9, 8, 8, 8, 8, 0x123}},
        {2, {36, 8, 10, 10, 10, 16, 0x123}},
        {7, {37, 9, 8, 8, 8, 0, 0x123}},
    };
    for (const PlacementCase& c : cases) {
        const horlan::NumberPlacement p = horlan::PlaceNumber(1, centre, c.numType, 0x123);
        EXPECT_EQ(p.left, c.expected.left) << c.numType;
        EXPECT_EQ(p.top, c.expected.top) << c.numType;
        EXPECT_EQ(p.width, c.expected.width) << c.numType;
        EXPECT_EQ(p.height, c.expected.height) << c.numType;
        EXPECT_EQ(p.sourceLeft, c.expected.sourceLeft) << c.numType;
        EXPECT_EQ(p.sourceTop, c.expected.sourceTop) << c.numType;
        EXPECT_EQ(p.color, c.expected.color) << c.numType;
    }
    // Number 0 centred at (31, 10) starts at (27, 6).
    EXPECT_EQ(horlan::PlaceNumber(0, {31, 10}, 0, 0).left, 27);
    EXPECT_EQ(horlan::PlaceNumber(0, {31, 10}, 0, 0).top, 6);
}

// The scale pass on a blank canvas, without a glyph sheet so only dots and ticks show.
class DialDrawingTest : public clocktest::ClockTestbed {
protected:
    // Fills the shared globals the drawing code reads, with a 63-pixel dial at the origin, so the
    // expected points match the geometry tests.
    void SetUp() override {
        ClockTestbed::SetUp();
        horlan::BuildDialTables(horlan::dialTables);
        horlan::ResetClockSettings(horlan::clockSettings);
        horlan::clockSettings.Width = 63;
        horlan::clockSettings.Height = 63;
        horlan::clockSettings.X = 0;
        horlan::clockSettings.Y = 0;
    }
};

TEST_F(DialDrawingTest, ScaleDrawsDotsAndTicksInTheGivenColour) {
    clocktest::Canvas canvas(63, 63);
    horlan::DrawDial(canvas.dc(), 0, 0, 0x808080);
    // The dots sit where dot(5) and dot(15) put them in PointsOfA63PixelDial.
    EXPECT_EQ(canvas.at(44, 8), 0x808080u) << "dot 5";
    EXPECT_EQ(canvas.at(58, 31), 0x808080u) << "dot 15";
    for (int y = 4; y < 7; ++y) EXPECT_EQ(canvas.at(31, y), 0x808080u) << "tick 0 row " << y;
    EXPECT_EQ(canvas.at(31, 7), 0xFFFFFFu) << "a tick leaves its inner end out";
    EXPECT_EQ(canvas.at(31, 31), 0xFFFFFFu);
}

TEST_F(DialDrawingTest, SwitchesTurnScaleOff) {
    // Turning the scale off alone leaves the canvas blank, since no glyph sheet is loaded for the
    // numbers.
    horlan::clockSettings.DrawScale = 0;
    clocktest::Canvas canvas(63, 63);
    horlan::DrawDial(canvas.dc(), 0, 0, 0x808080);
    EXPECT_EQ(canvas.countNot(0xFFFFFF, 0, 0, 63, 63), 0);
}

TEST_F(DialDrawingTest, HandsPointAtTheLocalTime) {
    // At 15:00 the minute hand points to position 0 and the hour hand to the right, as in
    // HandEndsOfA63PixelDial.
    setTime(15, 0);
    clocktest::Canvas canvas(63, 63);
    horlan::DrawHands(canvas.dc());
    EXPECT_EQ(canvas.at(31, 5), 0xFF0000u) << "minute hand up to twelve, blue";
    EXPECT_EQ(canvas.at(45, 31), 0x0000FFu) << "hour hand to three, red";
    EXPECT_EQ(canvas.at(31, 31), 0x0000FFu) << "the hour hand lies over the minute hand";
    EXPECT_EQ(canvas.at(31, 4), 0xFFFFFFu) << "the one-pixel pen leaves the end out";
}

}  // namespace
