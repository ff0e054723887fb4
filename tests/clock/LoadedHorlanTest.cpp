/*
 * Loads the clock library by file name and drives it only through its exported functions. The
 * tests check which entry points it exports, what it paints onto a canvas at a set time, and what
 * it stores on term and reads back after a restart. Clock looks every entry point up once, in its
 * constructor.
 */
#include "ClockTestbed.h"
#include "support/StandInHost.h"

#include "support/LoadedPlugin.h"

namespace {

constexpr HostRect kHostRect = {0, 0, 240, 294};
constexpr COLORREF kBackground = 0x336699;

// Horlan.vlt as the host sees it: only its exported entry points.
class LoadedHorlanTest : public clocktest::ClockTestbed {
protected:
    struct Clock {
        Clock() : plugin("Horlan.vlt") {
            init = plugin.entry<OnInitFn>("OnInit");
            term = plugin.entry<OnTermFn>("OnTerm");
            paint = plugin.entry<OnPaintFn>("OnPaint");
            tapDown = plugin.entry<OnTapDownFn>("OnTapDown");
            tapMove = plugin.entry<OnTapMoveFn>("OnTapMove");
            tapUp = plugin.entry<OnTapUpFn>("OnTapUp");
        }
        vlt::test::LoadedPlugin plugin;
        OnInitFn init;
        OnTermFn term;
        OnPaintFn paint;
        OnTapDownFn tapDown;
        OnTapMoveFn tapMove;
        OnTapUpFn tapUp;
    };
};

TEST_F(LoadedHorlanTest, ExportsTheClockEntryPoints) {
    Clock clock;
    // Called with no arguments, SetPlug must answer 100.
    EXPECT_EQ(clock.plugin.entry<SetPlugFn>("SetPlug")(), 100);
    for (const char* name : {"OnInit", "OnTerm", "OnPaint", "OnTimer", "OnTapDown", "OnTapMove", "OnTapUp"})
        EXPECT_NE(clock.plugin.entry<void (*)()>(name), nullptr) << name;
    // OnDevice must not be among the exports.
    EXPECT_EQ(clock.plugin.entry<void (*)()>("OnDevice"), nullptr);
}

TEST_F(LoadedHorlanTest, PaintsTheDefaultClockAndSavesOnTerm) {
    Clock clock;
    EXPECT_EQ(clock.init(1000), 0);
    clocktest::Canvas canvas(240, 294, kBackground);
    setTime(15, 0);
    EXPECT_EQ(clock.paint(0, canvas.dc(), &kHostRect), 0);
    // Row 128 is the clock's top edge, row 127 above it is still background, and the red pixel
    // matches the stored colour.
    EXPECT_EQ(canvas.at(0, 128), 0x000000u);
    EXPECT_EQ(canvas.at(20, 148), 0xFFFFFFu);
    EXPECT_EQ(canvas.at(31, 140), 0xFF0000u);
    EXPECT_EQ(canvas.at(0, 127), kBackground);
    EXPECT_EQ(clock.term(), 0);
    // What term stores matches what was painted: Y is the row checked above and ColorLong is the
    // red seen.
    EXPECT_EQ(storedValue(u"Y"), u"128");
    EXPECT_EQ(storedValue(u"ColorLong"), u"0x00ff0000");
}

TEST_F(LoadedHorlanTest, DraggedPositionSurvivesARestart) {
    vlt::test::StandInHost host{kHostRect.right, kHostRect.bottom};
    {
        Clock clock;
        clock.init(1000);
        // Down, move and up each answer 1; the tap starts at (30, 150), inside the clock drawn at
        // its default place.
        EXPECT_EQ(clock.tapDown(host.handle(), 30, 150), 1);
        EXPECT_EQ(clock.tapMove(host.handle(), 120, 90, &kHostRect), 1);
        EXPECT_EQ(clock.tapUp(host.handle(), 140, 100, &kHostRect), 1);
    }
    Clock clock;
    clock.init(1000);
    clocktest::Canvas canvas(240, 294, kBackground);
    clock.paint(0, canvas.dc(), &kHostRect);
    EXPECT_EQ(canvas.at(109, 69), 0x000000u) << "the clock's corner at (109, 69)";
    // After the drag, the default top edge at row 128 no longer holds clock pixels.
    EXPECT_EQ(canvas.at(0, 128), kBackground);
}

}  // namespace
