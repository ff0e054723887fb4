// OnTimer and OnDevice: when they ask the host to redraw, and which area.
#include "GaugeDrawing.h"
#include "LoadedGauge.h"
#include "support/StandInHost.h"

#include <algorithm>
#include <functional>

// RECT lives in the global namespace, where gtest looks for these.
static bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

// Lets EXPECT_EQ failures print a rectangle as its four edges, left, top, right and bottom,
// instead of raw bytes.
static std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

using vlt::test::StandInHost;
using cardgauge::test::kHostRect;
using cardgauge::test::kLowerLeftLevel;
using cardgauge::test::LoadedGauge;
using cardgauge::test::PaintSurface;

// The byte size given to insertCard when a test only needs a card present, not particular figures
// in its row.
constexpr uint64_t kCardBytes = 64000000;
// What takeInvalidArea gives back when nothing was invalidated since the last call.
constexpr RECT kNothing = {0, 0, 0, 0};

// The smallest rectangle holding every pixel that differs from the background.
RECT DrawnArea(const PaintSurface& s, int width, int height) {
    // Starts inverted, with left and top at the far edges and right and bottom at 0, so the first
    // differing pixel sets all four edges. If no pixel differs, the result stays inverted, for
    // example {240, 294, 0, 0}. That is an empty rectangle, which UnionRect below ignores.
    RECT area = {width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (s.pixel(x, y) != PaintSurface::kBackground) {
                // Right and bottom are exclusive, hence x + 1 and y + 1: a lone pixel at (5, 7)
                // gives {5, 7, 6, 8}.
                area = {std::min<LONG>(area.left, x), std::min<LONG>(area.top, y), std::max<LONG>(area.right, x + 1),
                        std::max<LONG>(area.bottom, y + 1)};
            }
    return area;
}

class GaugeRefresh : public LoadedGauge {
protected:
    // Paints once into a throwaway surface the size of kHostRect. The refresh area follows what
    // the last paint read, as the registry-edit test below shows, so most tests paint before the
    // call they check.
    void paintOnce() {
        PaintSurface surface(240, 294);
        paint(surface);
    }

    // The window handed to OnTimer and OnDevice; tests read what those calls invalidated on it
    // through takeInvalidArea.
    StandInHost host_{400, 400};
};

TEST_F(GaugeRefresh, AreaCoversAllFourRowsAboveTheAdjustedAnchor) {
    insertCard(u"Storage Card", kCardBytes, 0);
    setRegistryText(u"Adjust_X", u"5");
    setRegistryText(u"Adjust_Y", u"-3");
    start(kLowerLeftLevel);
    paintOnce();
    // Discards whatever is already pending, so the next expectation sees only what OnDevice
    // invalidates.
    host_.takeInvalidArea();
    onDevice_(host_.handle());
    // Left 69 is the unadjusted left edge 64 (see the last test) plus Adjust_X 5. With one card
    // present the area already spans all four rows, so a second card found by the timer scan
    // leaves it unchanged.
    EXPECT_EQ(host_.takeInvalidArea(), (RECT{69, 200, 173, 265}));
    insertCard(u"Storage Card2", kCardBytes, 0);
    // A flag of 1 makes OnTimer scan; a zero flag does nothing (see the timer test below).
    onTimer_(host_.handle(), 1);
    EXPECT_EQ(host_.takeInvalidArea(), (RECT{69, 200, 173, 265}));
}

TEST_F(GaugeRefresh, BelowLevel1000TheAreaFollowsTheUpperRightAnchor) {
    start(999);
    paintOnce();
    onDevice_(host_.handle());
    // Below level 1000 the area moves to the upper-right anchor but keeps the same 104 by 65 size
    // as the lower-left area.
    EXPECT_EQ(host_.takeInvalidArea(), (RECT{120, 23, 224, 88}));
}

TEST_F(GaugeRefresh, AreaHoldsEverythingFourRowsDraw) {
    // Four cards fill all four rows, so the drawing reaches its largest extent.
    for (const char16_t* name : {u"S1", u"S2", u"S3", u"S4"}) insertCard(name, 1024000000, 24000000);
    start(kLowerLeftLevel);
    PaintSurface surface(240, 294);
    paint(surface);
    onDevice_(host_.handle());
    RECT refresh = host_.takeInvalidArea();
    RECT drawn = DrawnArea(surface, 240, 294);
    RECT both;
    // The union equals the refresh area only when the drawn area lies inside it, or when nothing
    // was drawn.
    UnionRect(&both, &refresh, &drawn);
    EXPECT_EQ(both, refresh) << "drawn " << drawn << " outside refresh " << refresh;
}

// Text wider than the frame, "W8:1000.2/1000.2GB", must be drawn whole when it comes and
// wiped whole when it goes.
TEST_F(GaugeRefresh, AreaHoldsTheWidestTextBeforeAndAfterAChange) {
    constexpr uint64_t kWideCardBytes = 1000200000000;
    start(kLowerLeftLevel);
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a wide row comes", [&] { insertCard(u"W8", kWideCardBytes, 0); }},
        {"the wide row goes", [&] { removeCard(u"W8"); }},
    };
    // The cases run in order on one gauge, so the second removes the card the first inserted. Each
    // case paints, applies its change, takes OnDevice's area and paints again. The area must hold
    // both drawings: the new one must be drawn and the old one wiped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        PaintSurface before(240, 294);
        paint(before);
        c.make();
        onDevice_(host_.handle());
        RECT refresh = host_.takeInvalidArea();
        PaintSurface after(240, 294);
        paint(after);
        RECT drawnBefore = DrawnArea(before, 240, 294);
        RECT drawnAfter = DrawnArea(after, 240, 294);
        for (const RECT& drawn : {drawnBefore, drawnAfter}) {
            RECT both;
            UnionRect(&both, &refresh, &drawn);
            EXPECT_EQ(both, refresh) << "drawn " << drawn << " outside refresh " << refresh;
        }
        // Guards the premise: with the left edge at 64, some text must reach past the frame's
        // right edge, or the case proves nothing about overflow.
        EXPECT_GT(std::max(drawnBefore.right, drawnAfter.right), 64 + kFrameWidth) << "the text is wider than the frame";
    }
}

TEST_F(GaugeRefresh, TimerRedrawsOnlyWhenTheScanReportsAChange) {
    start(kLowerLeftLevel);
    paintOnce();
    onTimer_(host_.handle(), 1);
    EXPECT_EQ(host_.takeInvalidArea(), kNothing) << "nothing changed";
    insertCard(u"Storage Card", kCardBytes, 0);
    onTimer_(host_.handle(), 0);
    // The inserted card must not show up on a zero-flag tick; the next tick with flag 1 finds it
    // and invalidates a non-empty area.
    EXPECT_EQ(host_.takeInvalidArea(), kNothing) << "a zero flag neither scans nor redraws";
    onTimer_(host_.handle(), 1);
    const RECT area = host_.takeInvalidArea();
    EXPECT_FALSE(IsRectEmpty(&area));
}

TEST_F(GaugeRefresh, DeviceNoticeAlwaysRedraws) {
    insertCard(u"Storage Card", kCardBytes, 0);
    start(kLowerLeftLevel);
    paintOnce();
    onDevice_(host_.handle());
    const RECT area = host_.takeInvalidArea();
    // Unlike OnTimer, OnDevice invalidates without needing a change found by a scan.
    EXPECT_FALSE(IsRectEmpty(&area));
}

TEST_F(GaugeRefresh, AreaFollowsARegistryEditOnlyAfterThePaintReadsIt) {
    start(kLowerLeftLevel);
    paintOnce();
    setRegistryText(u"Adjust_X", u"-20");
    onDevice_(host_.handle());
    // The registry already holds -20, but the area still starts at 64 because no paint has read
    // the new value yet. After the next paint it is 64 - 20 = 44.
    EXPECT_EQ(host_.takeInvalidArea().left, 64);
    paintOnce();
    onDevice_(host_.handle());
    EXPECT_EQ(host_.takeInvalidArea().left, 44);
}

}  // namespace
