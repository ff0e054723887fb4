#include "ClockTestbed.h"
#include "PictureFiles.h"
#include "SettingsSheetDouble.h"

#include "module/ClockHitTest.h"
#include "module/ClockRender.h"
#include "module/EntryPoints.h"
#include "module/ModuleObjects.h"
#include "support/StandInHost.h"
#include "support/LoadedPlugin.h"
#include "system/ClockSource.h"

#include <array>
#include <memory>
#include <string>

namespace {

using clocktest::Canvas;
using horlan::clockSettings;

// The host area every paint and clamp uses: 240 by 294 pixels from the origin.
constexpr HostRect kHostRect = {0, 0, 240, 294};
// Every canvas starts in this fill, so any other pixel value means the module painted there.
constexpr COLORREF kBackground = 0x336699;

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The module's own code, run in this process with the resources of the built Horlan.vlt.
class ClockModuleTest : public clocktest::ClockTestbed {
protected:
    void SetUp() override {
        ClockTestbed::SetUp();
        // The plugin member is constructed before SetUp runs, so its handle is ready to pass as
        // the module instance.
        DllMain(plugin.handle(), DLL_PROCESS_ATTACH, nullptr);
        // These globals are not reset by attach. Clearing them stops the last test's drawn minute,
        // open sheet or sheet double from leaking in.
        horlan::lastDrawnTime = {};
        horlan::sheetOpen = 0;
        clocktest::settingsSheet() = {};
    }
    void TearDown() override {
        DllMain(plugin.handle(), DLL_PROCESS_DETACH, nullptr);
        ClockTestbed::TearDown();
    }

    // A strip of `frames` square frames of side `side`, frame f in frameColor(f), as ClockBmp.
    void useStrip(int side, int frames, int animeType) {
        // The frames are stacked down the picture, one side tall each, so frame f starts at row
        // f*side.
        clocktest::writeStrip(rootFile("strip.bmp"), side, side * frames, frameColor);
        putValue(u"ClockBmp", devicePath("strip.bmp"));
        // Written as a single digit, so animeType must be 0 to 9.
        putValue(u"AnimeType", std::u16string(1, char16_t(u'0' + animeType)));
    }
    // Each frame step adds 0x0A0A00. For example, frame 1 is 0x1A2A30, which keeps neighbouring
    // frames distinguishable by one pixel.
    static uint32_t frameColor(int f) { return 0x102030u + uint32_t(f) * 0x0A0A00u; }

    vlt::test::LoadedPlugin plugin{"Horlan.vlt"};
};

TEST_F(ClockModuleTest, DefaultClockIsTheBuiltInDialAt0And128) {
    OnInit(1000);
    EXPECT_EQ(clockSettings.X, 0);
    EXPECT_EQ(clockSettings.Y, 128);
    EXPECT_EQ(clockSettings.Width, 63);
    EXPECT_EQ(clockSettings.Height, 63);
    Canvas canvas(240, 294, kBackground);
    setTime(15, 0);
    EXPECT_EQ(OnPaint(0, canvas.dc(), &kHostRect), 0);
    EXPECT_EQ(canvas.at(0, 128), 0x000000u) << "marker frame, own colours";
    EXPECT_EQ(canvas.at(1, 129), 0x0000FFu) << "marker ring";
    EXPECT_EQ(canvas.at(2, 130), 0xC0C0C0u) << "marker face";
    EXPECT_EQ(canvas.at(44, 136), 0x808080u) << "dot of minute 5";
    EXPECT_EQ(canvas.at(31, 140), 0xFF0000u) << "minute hand at twelve";
    EXPECT_EQ(canvas.at(45, 159), 0x0000FFu) << "hour hand at three";
    EXPECT_EQ(canvas.at(63, 128), kBackground) << "nothing right of the clock";
}

// A hostile Bold must not stall the paint: the pen costs what it covers in the canvas.
TEST_F(ClockModuleTest, AnyBoldPaintsAtOnceAndNegativeOnesAsTheirMagnitude) {
    // Each call reinitialises the module with the given NumBold and paints 15:00 onto a fresh
    // canvas. The canvas is returned so several results can be compared.
    auto paintedWith = [&](const std::u16string& bold) {
        putValue(u"NumBold", bold);
        OnInit(1000);
        auto canvas = std::make_unique<Canvas>(240, 294, kBackground);
        setTime(15, 0);
        EXPECT_EQ(OnPaint(0, canvas->dc(), &kHostRect), 0) << "Bold " << std::string(bold.begin(), bold.end());
        return canvas;
    };
    // -100 covers more than the 63 by 63 dial, so its magnitude of 100 is drawn.
    EXPECT_GT(paintedWith(u"-100")->countNot(kBackground, 0, 0, 240, 294), 63 * 63);
    for (const std::u16string bold : {u"3000000", u"2147483647"}) {
        EXPECT_EQ(paintedWith(bold)->countNot(kBackground, 0, 0, 240, 294), 240 * 294) << "the hands cover everything";
    }
    auto negative = paintedWith(u"-5");
    auto positive = paintedWith(u"5");
    // Only the dial's square at (0,128) is compared, pixel by pixel.
    for (int y = 128; y < 128 + 63; ++y) {
        for (int x = 0; x < 63; ++x) ASSERT_EQ(negative->at(x, y), positive->at(x, y)) << x << ", " << y;
    }
}

TEST_F(ClockModuleTest, AnimatedBuiltInDialStaysOneSquareFrame) {
    putValue(u"AnimeType", u"1");
    OnInit(1000);
    EXPECT_EQ(clockSettings.Width, 63);
    EXPECT_EQ(clockSettings.Height, 63);
}

TEST_F(ClockModuleTest, HourStripShowsTheFrameOfTheHour) {
    useStrip(40, 12, 1);
    OnInit(1000);
    EXPECT_EQ(clockSettings.Width, 40);
    EXPECT_EQ(clockSettings.Height, 40);
    for (int f = 0; f < 12; ++f) {
        // The frames are checked in the module's dial surface, not on a canvas: each frame's
        // corner pixel is white and the pixel diagonally inside it is black.
        EXPECT_EQ(GetPixel(horlan::dialSurface.memoryDC, 0, f * 40), 0xFFFFFFu) << "inverted marker, frame " << f;
        EXPECT_EQ(GetPixel(horlan::dialSurface.memoryDC, 1, f * 40 + 1), 0x000000u) << "frame " << f;
    }
    const struct {
        int hour, minute, frame;
    } cases[] = {{13, 5, 1}, {0, 0, 0}, {11, 59, 11}, {23, 1, 11}};
    for (const auto& c : cases) {
        setTime(c.hour, c.minute);
        Canvas canvas(240, 294, kBackground);
        OnPaint(0, canvas.dc(), &kHostRect);
        // The pixel at (2, 165), 37 rows into the 40-pixel frame, is clear of the corner marker
        // and shows the frame's fill.
        EXPECT_EQ(canvas.at(2, 128 + 37), clocktest::asColorRef(frameColor(c.frame))) << c.hour << ":" << c.minute;
    }
}

TEST_F(ClockModuleTest, MinuteStripAndOtherAnimeTypes) {
    useStrip(48, 60, 2);
    OnInit(1000);
    setTime(7, 42);
    Canvas minutes(240, 294, kBackground);
    OnPaint(0, minutes.dc(), &kHostRect);
    // AnimeType 2 picks the minute's frame, so 7:42 shows frame 42 of 60.
    EXPECT_EQ(minutes.at(2, 128 + 45), clocktest::asColorRef(frameColor(42)));

    // Detached before the next configuration so OnInit starts from a clean module.
    DllMain(plugin.handle(), DLL_PROCESS_DETACH, nullptr);
    useStrip(48, 60, 3);
    OnInit(1000);
    EXPECT_EQ(clockSettings.Height, 48) << "any animation makes the clock square";
    Canvas other(240, 294, kBackground);
    OnPaint(0, other.dc(), &kHostRect);
    // AnimeType 3 at 7:42 still shows frame 0.
    EXPECT_EQ(other.at(2, 128 + 45), clocktest::asColorRef(frameColor(0)));
}

TEST_F(ClockModuleTest, TransmissionDrawsTheDialOverTheBackground) {
    putValue(u"Transmission", u"1");
    OnInit(1000);
    setTime(15, 0);
    Canvas canvas(240, 294, kBackground);
    OnPaint(0, canvas.dc(), &kHostRect);
    EXPECT_EQ(canvas.at(20, 148), kBackground) << "no picture";
    EXPECT_EQ(canvas.at(0, 128), 0xFFFFFFu) << "marker, inverted";
    EXPECT_EQ(canvas.at(44, 136), 0x808080u) << "dot of minute 5";
    EXPECT_EQ(canvas.at(31, 140), 0xFF0000u) << "minute hand";
}

TEST_F(ClockModuleTest, WithoutAnyPictureNothingIsDrawn) {
    OnInit(1000);
    // The dial surface is released after init, leaving OnPaint no picture to draw.
    horlan::Release(horlan::dialSurface);
    Canvas canvas(240, 294, kBackground);
    OnPaint(0, canvas.dc(), &kHostRect);
    EXPECT_EQ(canvas.countNot(kBackground, 0, 0, 240, 294), 0);
}

struct ClampCase {
    int32_t x, y, right, bottom, clampedX, clampedY;
};

// Each corner is clamped to between 0 and the size minus 46. For example, 500,500 in 100x200 gives
// 54,154. The low bound is 0 even though the rect's left and top are 7. With a 30x30 area the
// upper bound of -16 wins over 0.
TEST_F(ClockModuleTest, ClampKeepsTheCornerWithin46PixelsOfTheEdges) {
    const ClampCase cases[] = {
        {500, 500, 100, 200, 54, 154}, {-5, -9, 240, 294, 0, 0}, {10, 20, 240, 294, 10, 20},
        {0, 0, 30, 30, -16, -16},      {60, 0, 100, 200, 54, 0},
    };
    for (const ClampCase& c : cases) {
        clockSettings.X = c.x;
        clockSettings.Y = c.y;
        horlan::ClampClockPosition({7, 7, c.right, c.bottom});
        EXPECT_EQ(clockSettings.X, c.clampedX) << c.x << "," << c.y << " in " << c.right << "x" << c.bottom;
        EXPECT_EQ(clockSettings.Y, c.clampedY) << c.x << "," << c.y << " in " << c.right << "x" << c.bottom;
    }
}

struct TapCase {
    int x, y;
    bool hits, corner;
};

TEST_F(ClockModuleTest, HitTestsAndTheSettingsCorner) {
    OnInit(1000);
    // These cases pin the hit area as x 1 to 62 and y 129 to 190: the outer pixel ring of the
    // 63-pixel clock at (0,128) misses. The settings corner is the 8 by 8 square at x 1 to 8, y
    // 129 to 136.
    const TapCase cases[] = {
        {8, 136, true, true}, {1, 129, true, true}, {9, 129, true, false}, {1, 137, true, false},
        {0, 130, false, false}, {63, 130, false, false}, {30, 128, false, false}, {30, 191, false, false},
        {62, 190, true, false},
    };
    for (const TapCase& c : cases) {
        EXPECT_EQ(horlan::HitsClock(clockSettings, c.x, c.y), c.hits) << c.x << "," << c.y;
        EXPECT_EQ(horlan::OnSettingsCorner(clockSettings, c.x, c.y), c.corner) << c.x << "," << c.y;
    }
}

class ClockInHostTest : public ClockModuleTest {
protected:
    void SetUp() override {
        ClockModuleTest::SetUp();
        OnInit(1000);
        // Any invalidation left by OnInit is taken away, so each test sees only the areas its own
        // calls mark.
        host.takePaintedArea();
    }
    vlt::test::StandInHost host{kHostRect.right, kHostRect.bottom};
};

TEST_F(ClockInHostTest, ConfirmedSheetRebuildsTheDialOthersDoNot) {
    clocktest::writePicture(rootFile("big.bmp"), 96, 96, 24, [](int, int) { return 0x00FF00u; });
    for (int result : {1, 0, -1}) {
        SCOPED_TRACE(result);
        // Each result starts from a fresh default clock, 63 wide, so a 96 after an earlier case
        // cannot carry over.
        DllMain(plugin.handle(), DLL_PROCESS_DETACH, nullptr);
        OnInit(1000);
        auto& sheet = clocktest::settingsSheet();
        // The sheet double returns `result` and, while open, points ClockBmp at the 96x96 picture.
        // Only result 1 makes the module rebuild the dial and invalidate the whole window.
        sheet = {result, 0, [&] { lstrcpyW(clockSettings.ClockBmp, devicePath("big.bmp").c_str()); }};
        // (8,136) is in the settings corner, so the tap opens the sheet.
        EXPECT_EQ(OnTapDown(host.handle(), 8, 136), 1);
        EXPECT_EQ(sheet.runs, 1);
        EXPECT_EQ(horlan::sheetOpen, 0);
        const auto painted = host.takePaintedArea();
        if (result == 1) {
            EXPECT_EQ(clockSettings.Width, 96);
            ASSERT_TRUE(painted.has_value());
            EXPECT_TRUE(sameRect(*painted, {0, 0, 240, 294})) << "the whole window";
        } else {
            EXPECT_EQ(clockSettings.Width, 63);
            EXPECT_FALSE(painted.has_value());
        }
    }
}

TEST_F(ClockInHostTest, TapWhileTheSheetIsOpenDoesNothing) {
    auto& sheet = clocktest::settingsSheet();
    int secondTap = -1;
    // A tap inside the clock while the sheet runs still reports a hit. It starts no drag and opens
    // no second sheet.
    sheet = {0, 0, [&] { secondTap = OnTapDown(host.handle(), 30, 150); }};
    OnTapDown(host.handle(), 8, 136);
    EXPECT_EQ(secondTap, 1);
    EXPECT_EQ(sheet.runs, 1);
    EXPECT_EQ(clockSettings.Dragging, 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ClockInHostTest, DragMovesInvalidatesAndSaves) {
    EXPECT_EQ(OnTapMove(host.handle(), 100, 200, &kHostRect), 0) << "no drag yet";
    EXPECT_EQ(OnTapDown(host.handle(), 30, 150), 1);
    EXPECT_EQ(clockSettings.Dragging, 1);
    EXPECT_EQ(GetCapture(), host.handle());

    // The clock is centred on the stylus: 100 - 31 = 69 and 200 - 31 = 169, where 31 is half of 63
    // rounded down.
    EXPECT_EQ(OnTapMove(host.handle(), 100, 200, &kHostRect), 1);
    EXPECT_EQ(clockSettings.X, 69);
    EXPECT_EQ(clockSettings.Y, 169);
    const auto moved = host.takePaintedArea();
    ASSERT_TRUE(moved.has_value());
    // The union of the old square {0,128,63,191} and the new one {69,169,132,232}.
    EXPECT_TRUE(sameRect(*moved, {0, 128, 132, 232})) << "the place left and the place covered";
    EXPECT_EQ(storedValue(u"X"), u"<no key>") << "nothing saved before the stylus lifts";

    const HostRect small = {0, 0, 100, 200};
    // The release clamps against the smaller area: 200 - 31 = 169 becomes 100 - 46 = 54, and 300 -
    // 31 = 269 becomes 200 - 46 = 154. Only then are X and Y stored.
    EXPECT_EQ(OnTapUp(host.handle(), 200, 300, &small), 1);
    EXPECT_EQ(clockSettings.Dragging, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(clockSettings.X, 54);
    EXPECT_EQ(clockSettings.Y, 154);
    const auto ended = host.takePaintedArea();
    ASSERT_TRUE(ended.has_value());
    EXPECT_TRUE(sameRect(*ended, {0, 0, 240, 294}));
    EXPECT_EQ(storedValue(u"X"), u"54");
    EXPECT_EQ(storedValue(u"Y"), u"154");
}

TEST_F(ClockInHostTest, TapUpWithoutADragOnlyAnswersTheHit) {
    // (30,150) is inside the clock and returns 1. (100,100) misses and returns 0. Without a
    // preceding tap down, neither call moves, saves or invalidates anything.
    EXPECT_EQ(OnTapUp(host.handle(), 30, 150, &kHostRect), 1);
    EXPECT_EQ(OnTapUp(host.handle(), 100, 100, &kHostRect), 0);
    EXPECT_EQ(OnTapDown(host.handle(), 100, 100), 0);
    EXPECT_EQ(clockSettings.X, 0);
    EXPECT_EQ(clockSettings.Y, 128);
    EXPECT_FALSE(host.takePaintedArea().has_value());
    EXPECT_EQ(storedValue(u"X"), u"<no key>");
}

TEST_F(ClockInHostTest, TimerDrawsOncePerNewMinute) {
    host.fill(kBackground);
    OnTimer(host.handle(), 1);
    // lastDrawnTime was zeroed in SetUp, which matches 00:00, so the first tick finds nothing new
    // to draw.
    EXPECT_EQ(host.at(20, 148), kBackground) << "00:00 right after loading counts as drawn";

    setTime(10, 15);
    OnTimer(host.handle(), 0);
    EXPECT_EQ(host.at(20, 148), kBackground) << "flag 0 does nothing";

    OnTimer(host.handle(), 1);
    EXPECT_EQ(host.at(20, 148), 0xFFFFFFu) << "the dial's face";
    EXPECT_EQ(horlan::lastDrawnTime.wHour, 10);
    EXPECT_EQ(horlan::lastDrawnTime.wMinute, 15);

    host.fill(kBackground);
    // 40 s after 10:15 is still 10:15. The next 20 s reach 10:16, the first tick that draws again.
    vlt::clock::advanceMs(40'000);
    OnTimer(host.handle(), 1);
    EXPECT_EQ(host.at(20, 148), kBackground) << "same minute";
    vlt::clock::advanceMs(20'000);
    OnTimer(host.handle(), 1);
    EXPECT_EQ(host.at(20, 148), 0xFFFFFFu) << "10:16";
    EXPECT_FALSE(host.takePaintedArea().has_value()) << "drawn straight, not through a repaint";
}

TEST_F(ClockInHostTest, TransmissionTimerInvalidatesTheClockOnce) {
    clockSettings.Transmission = 1;
    setTime(9, 30);
    OnTimer(host.handle(), 1);
    const auto painted = host.takePaintedArea();
    ASSERT_TRUE(painted.has_value());
    // With Transmission the timer only invalidates the clock's square. A second tick in the same
    // minute invalidates nothing.
    EXPECT_TRUE(sameRect(*painted, {0, 128, 63, 191}));
    OnTimer(host.handle(), 1);
    EXPECT_FALSE(host.takePaintedArea().has_value());
}

}  // namespace
