// OnInit and OnPaint of the loaded module: where the rows stand, what they show, and the placement
// values it keeps in the registry.
#include "GaugeDrawing.h"
#include "LoadedGauge.h"

#include "gdi/ObjectCounters.h"
#include "registry/OpenKeys.h"

namespace {

using cardgauge::test::kHostRect;
using cardgauge::test::kLowerLeftLevel;
using cardgauge::test::LoadedGauge;
using cardgauge::test::PaintSurface;

constexpr COLORREF kBlack = 0;
constexpr COLORREF kWhite = 0xffffff;
constexpr COLORREF kBlue = 0xff0000;
constexpr COLORREF kBackground = PaintSurface::kBackground;
constexpr uint64_t kCardBytes = 64000000;

// A row's outer columns, where its text never reaches: frame, white inside, untouched outside.
testing::AssertionResult RowAt(const PaintSurface& s, int x, int y) {
    for (int row = y; row < y + 16; ++row) {
        const bool inner = row > y && row < y + 15;
        const struct { int column; COLORREF colour; } expected[] = {{x - 1, kBackground}, {x, kBlack}, {x + 1, inner ? kWhite : kBlack},
                                        {x + 102, inner ? kWhite : kBlack}, {x + 103, kBlack},
                                        {x + 104, kBackground}};
        for (const auto& [column, colour] : expected)
            if (s.pixel(column, row) != colour)
                return testing::AssertionFailure() << "pixel (" << column << ", " << row << ") is 0x" << std::hex
                                                   << s.pixel(column, row) << ", not 0x" << colour;
    }
    return testing::AssertionSuccess();
}

bool NoRowAt(const PaintSurface& s, int x, int y) { return s.pixel(x, y + 8) == kBackground; }

class GaugePaint : public LoadedGauge {};

TEST_F(GaugePaint, FirstRowStandsAtTheLowerLeftWithItsBar) {
    insertCard(u"Storage Card", kCardBytes, 52000000);
    start(kLowerLeftLevel);
    PaintSurface surface(240, 294);
    paint(surface);
    EXPECT_TRUE(RowAt(surface, 64, 252));
    EXPECT_TRUE(NoRowAt(surface, 64, 236));
    EXPECT_EQ(surface.rightmostColumnOf(kBlue, 64, 254, 168, 266), 66 + 18 - 1);
}

TEST_F(GaugePaint, RowsGrowUpwardPassingOverCardsUnderAMegabyte) {
    insertCard(u"CardA", kCardBytes, 0);
    insertCard(u"CardB", 999999, 0);
    insertCard(u"CardC", kCardBytes, 0);
    start(kLowerLeftLevel);
    PaintSurface surface(240, 294);
    paint(surface);
    EXPECT_TRUE(RowAt(surface, 64, 252));
    EXPECT_TRUE(RowAt(surface, 64, 236));
    EXPECT_TRUE(NoRowAt(surface, 64, 220));
}

TEST_F(GaugePaint, BelowLevel1000TheGaugeStandsAtTheUpperRight) {
    insertCard(u"Storage Card", kCardBytes, 0);
    start(999);
    PaintSurface surface(240, 294);
    paint(surface);
    EXPECT_TRUE(RowAt(surface, 120, 72));
}

TEST_F(GaugePaint, NoCardsNoPixels) {
    start(kLowerLeftLevel);
    PaintSurface painted(240, 294), untouched(240, 294);
    paint(painted);
    EXPECT_TRUE(painted.samePixelsAs(untouched));
}

TEST_F(GaugePaint, PaintReleasesEveryObjectItMakes) {
    insertCard(u"Storage Card", kCardBytes, 0);
    insertCard(u"Storage Card2", kCardBytes, 0);
    start(kLowerLeftLevel);
    PaintSurface surface(240, 294);
    const int before = vlt::gdi::liveObjectCount();
    paint(surface);
    EXPECT_EQ(vlt::gdi::liveObjectCount(), before);
    EXPECT_EQ(vlt::registry::openKeyCount(), 0);
}

struct RowLook {
    const char* name;
    uint64_t totalBytes;
    uint64_t freeBytes;
    const char16_t* text;
    int barWidth;
};

class RowLooks : public LoadedGauge, public testing::WithParamInterface<RowLook> {};

// The module's row against a row drawn by hand with the text the row must show.
TEST_P(RowLooks, RowShowsItsTextOverItsBar) {
    const RowLook& c = GetParam();
    insertCard(u"Storage Card", c.totalBytes, c.freeBytes);
    start(kLowerLeftLevel);
    PaintSurface painted(240, 294), expected(240, 294);
    paint(painted);
    DrawCardBar(expected.dc(), 64, 252, c.barWidth, kBlue);
    RECT textRect = {66, 252, 164, 260};
    PaintSurface barOnly(240, 294);
    DrawCardBar(barOnly.dc(), 64, 252, c.barWidth, kBlue);
    EXPECT_FALSE(painted.samePixelsAs(barOnly)) << "the row carries text";
    DrawOutlinedText(expected.dc(), &textRect, c.text, kWhite, kBlack);
    EXPECT_TRUE(painted.samePixelsAs(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cards, RowLooks,
    testing::Values(RowLook{"Megabytes", 64000000, 52000000, u"S1:  12/  64MB", 18},
                    RowLook{"UsedBytesUnderAMegabyte", 64050000, 64000000, u"S1:0.05/  64MB", 0},
                    RowLook{"Gigabytes", 1024000000, 24000000, u"S1: 1.0/ 1.0GB", 97},
                    RowLook{"MegabytesOfGigabytes", 2000000000, 1500000000, u"S1: 500M/ 2.0G", 25}),
    [](const testing::TestParamInfo<RowLook>& info) { return std::string(info.param.name); });

TEST_F(GaugePaint, FirstStartWritesDefaultPlacementAsText) {
    start(kLowerLeftLevel);
    EXPECT_EQ(registryText(u"Adjust_X"), u"0");
    EXPECT_EQ(registryText(u"Adjust_Y"), u"0");
}

TEST_F(GaugePaint, StoredPlacementIsKeptAndMovesTheGauge) {
    insertCard(u"Storage Card", kCardBytes, 0);
    setRegistryText(u"Adjust_X", u"5");
    setRegistryText(u"Adjust_Y", u"-3");
    start(kLowerLeftLevel);
    EXPECT_EQ(registryText(u"Adjust_X"), u"5");
    EXPECT_EQ(registryText(u"Adjust_Y"), u"-3");
    PaintSurface surface(240, 294);
    paint(surface);
    EXPECT_TRUE(RowAt(surface, 69, 249));
}

TEST_F(GaugePaint, RegistryEditMovesTheGaugeAtTheNextPaint) {
    insertCard(u"Storage Card", kCardBytes, 0);
    start(kLowerLeftLevel);
    setRegistryText(u"Adjust_X", u"-20");
    PaintSurface surface(240, 294);
    paint(surface);
    EXPECT_TRUE(RowAt(surface, 44, 252));
}

TEST_F(GaugePaint, PlacementsFarOffEveryScreenDrawNothingAndDoNotOverflow) {
    insertCard(u"Storage Card", kCardBytes, 0);
    for (const char16_t* far : {u"2147483647", u"-2147483648"}) {
        setRegistryText(u"Adjust_X", far);
        setRegistryText(u"Adjust_Y", far);
        start(kLowerLeftLevel);
        PaintSurface painted(240, 294), untouched(240, 294);
        paint(painted);
        onDevice_(nullptr);
        EXPECT_TRUE(painted.samePixelsAs(untouched));
    }
}

}  // namespace
