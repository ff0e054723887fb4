/*
 * Tests the glyph sheet loaded from resource 103 and the stamping of its 8-pixel cells. Cells go
 * either onto a device context or straight into a bottom-up 24-bit buffer described by
 * PixelBuffer24. PixelAt reads the sheet with row 0 at the top. A stamp either tints glyph pixels
 * with a colour or, with kOpaqueStamp, copies the cell. The fixture loads the sheet before each
 * test and stops the test unless the load returns 1.
 */
#include "ClockTestbed.h"

#include "glyphs/GlyphSheet.h"
#include "glyphs/GlyphStamp.h"
#include "support/LoadedPlugin.h"

#include <algorithm>
#include <vector>

namespace {

using horlan::GlyphSheet;
using horlan::kOpaqueStamp;
using horlan::PixelBuffer24;

// COLORREF is 0x00BBGGRR, so kRed is 0x0000FF.
constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kSilver = 0xC0C0C0;

// The marker cell as its colours should read: frame, ring, silver face with an L.
const char* const kMarker[8] = {"kkkkkkkk", "krrrrrrk", "krskssrk", "krskssrk",
                                "krskkkrk", "krssssrk", "krrrrrrk", "kkkkkkkk"};

// Any letter other than k or r, here s, stands for silver.
COLORREF markerColor(int x, int y) {
    switch (kMarker[y][x]) {
        case 'k': return kBlack;
        case 'r': return kRed;
        default: return kSilver;
    }
}

class GlyphSheetTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sheet.LoadFromResource(plugin.handle(), 103), 1); }

    vlt::test::LoadedPlugin plugin{"Horlan.vlt"};
    GlyphSheet sheet;
};

// An empty sheet draws nothing. A failed load of the absent resource 999 returns 0 and leaves the
// sheet empty, key included.
TEST(GlyphSheetEmpty, KeysSilverAndStampsNothing) {
    GlyphSheet sheet;
    EXPECT_EQ(sheet.key(), horlan::kEmptySheetKey);
    clocktest::Canvas canvas(16, 16);
    horlan::StampGlyph(canvas.dc(), 0, 0, 8, 8, sheet, 120, 0, kOpaqueStamp);
    EXPECT_EQ(canvas.countNot(kWhite, 0, 0, 16, 16), 0);
    vlt::test::LoadedPlugin plugin("Horlan.vlt");
    EXPECT_EQ(sheet.LoadFromResource(plugin.handle(), 999), 0);
    EXPECT_EQ(sheet.key(), horlan::kEmptySheetKey);
}

TEST_F(GlyphSheetTest, LoadsTheFourBitSheetWithAWhiteKey) {
    EXPECT_EQ(sheet.key(), kWhite);
    EXPECT_EQ(sheet.bits(), 4);
    // At 4 bits two pixels share a byte, so 64 bytes hold up to 128 pixels; the marker at x 120
    // fills the last 8.
    EXPECT_EQ(sheet.rowBytes(), 64u);
    EXPECT_EQ(sheet.PixelAt(120, 0), kBlack) << "the marker's corner";
    EXPECT_EQ(sheet.PixelAt(0, 26), 0xFFFF00u) << "cyan, the guide row";
    // Guide row runs: x 8 and 9 white, 10 blue. x 9 is a low nibble, x 10 a high one.
    EXPECT_EQ(sheet.PixelAt(9, 26), kWhite);
    EXPECT_EQ(sheet.PixelAt(10, 26), 0xFF0000u);
    EXPECT_EQ(sheet.PixelAt(0, 40), 0u) << "rows past the picture read nothing";
}

TEST_F(GlyphSheetTest, MarkerHasItsLayoutPixelForPixel) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(sheet.PixelAt(120 + x, y), markerColor(x, y)) << x << "," << y;
}

// Strokes one pixel wide with a gap beside each, so no numeral reads as a solid block at the
// built-in size; VIII's V and three Is stand apart on its lower rows.
TEST_F(GlyphSheetTest, RomanNumeralStrokesStandApart) {
    // Cells 0–11 hold the numerals in rows 8–15 of the sheet, and an inked pixel directly right of
    // another fails the test.
    constexpr int bandTop = 8;
    int widestRow = 0;
    for (int cell = 0; cell < 12; ++cell) {
        for (int y = bandTop; y < bandTop + 8; ++y) {
            int strokes = 0;
            for (int x = 0; x < 8; ++x) {
                const bool ink = sheet.PixelAt(cell * 8 + x, y) == kBlack;
                EXPECT_FALSE(ink && x > 0 && sheet.PixelAt(cell * 8 + x - 1, y) == kBlack)
                    << "cell " << cell << " row " << y << ": two strokes run together at x " << x;
                strokes += ink;
            }
            // Only cell 8, VIII, feeds the widest-row count.
            if (cell == 8) widestRow = std::max(widestRow, strokes);
        }
    }
    EXPECT_EQ(widestRow, 4) << "VIII: a V and three Is";
}

TEST_F(GlyphSheetTest, TintedStampTurnsOnlyTheGlyphPixels) {
    clocktest::Canvas canvas(20, 20, 0x00FF00);
    // Cell 1 starts at sheet x 8 and is stamped at (5, 6). Only its black pixels take the red
    // tint; everything else keeps the green background.
    horlan::StampGlyph(canvas.dc(), 5, 6, 8, 8, sheet, 8, 0, kRed);
    int turned = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inCell = x >= 5 && x < 13 && y >= 6 && y < 14;
            const bool glyph = inCell && sheet.PixelAt(8 + x - 5, y - 6) == kBlack;
            EXPECT_EQ(canvas.at(x, y), glyph ? kRed : 0x00FF00u) << x << "," << y;
            turned += glyph;
        }
    EXPECT_GT(turned, 4) << "cell 1 holds a numeral";
}

TEST_F(GlyphSheetTest, OpaqueMarkerOnADeviceContextIsInverted) {
    clocktest::Canvas canvas(8, 8, 0x00FF00);
    horlan::StampGlyph(canvas.dc(), 0, 0, 8, 8, sheet, 120, 0, kOpaqueStamp);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(canvas.at(x, y), markerColor(x, y) == kBlack ? kWhite : kBlack) << x << "," << y;
}

struct Buffer24 {
    // Rows are padded to four bytes, so 10 pixels take 30 bytes padded to 32. The 0xEE fill makes
    // any byte the stamp leaves alone easy to spot.
    Buffer24(int width, int height) : rowBytes((width * 3 + 3) / 4 * 4), bytes(size_t(rowBytes * height), 0xEE) {
        view = {bytes.data(), width, height, rowBytes};
    }
    COLORREF at(int x, int y) const {
        // Rows are stored bottom-up as blue, green, red, so y is flipped and the bytes are swapped
        // back into RGB.
        const uint8_t* p = &bytes[size_t((view.height - 1 - y) * rowBytes + x * 3)];
        return RGB(p[2], p[1], p[0]);
    }
    int rowBytes;
    std::vector<uint8_t> bytes;
    PixelBuffer24 view;
};

TEST_F(GlyphSheetTest, OpaqueMarkerIntoASurfaceKeepsItsColoursBottomUp) {
    // A 10 by 9 buffer is larger than the 8 by 8 cell, so pixels outside the cell can be checked.
    Buffer24 surface(10, 9);
    horlan::StampGlyphToSurface(surface.view, 0, 0, 8, 8, sheet, 120, 0, kOpaqueStamp);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(surface.at(x, y), markerColor(x, y)) << x << "," << y;
    // The picture's top row is the last row in memory; picture row 1 the one before it.
    const uint8_t* topRow = &surface.bytes[size_t(8 * surface.rowBytes)];
    const uint8_t* secondRow = &surface.bytes[size_t(7 * surface.rowBytes)];
    EXPECT_EQ(std::vector<uint8_t>(topRow, topRow + 3), (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(secondRow + 3, secondRow + 6), (std::vector<uint8_t>{0x00, 0x00, 0xFF}))
        << "red (1, 1) as blue, green, red";
    EXPECT_EQ(surface.bytes[0], 0xEE) << "the bottom row in memory first, left alone";
    EXPECT_EQ(surface.at(8, 0), RGB(0xEE, 0xEE, 0xEE)) << "outside the cell untouched";
    EXPECT_EQ(surface.at(0, 8), RGB(0xEE, 0xEE, 0xEE));
}

TEST_F(GlyphSheetTest, SurfaceStampsClipAndSkipEmptyCells) {
    Buffer24 small(5, 3);
    // The 8 by 8 stamp is clipped to the 5 by 3 buffer, and its lower-right pixel still matches
    // the marker.
    horlan::StampGlyphToSurface(small.view, 0, 0, 8, 8, sheet, 120, 0, kOpaqueStamp);
    EXPECT_EQ(small.at(4, 2), markerColor(4, 2));
    EXPECT_EQ(small.bytes.size(), size_t(small.rowBytes * 3)) << "nothing written past the buffer";

    Buffer24 untouched(8, 8);
    const std::vector<uint8_t> before = untouched.bytes;
    // Zero or negative sizes write nothing. PutSurfacePixel skips x = -1, y equal to the height,
    // and a buffer without bits.
    for (auto [w, h] : {std::pair{0, 8}, {8, 0}, {-3, 8}})
        horlan::StampGlyphToSurface(untouched.view, 0, 0, w, h, sheet, 120, 0, kOpaqueStamp);
    horlan::PutSurfacePixel(untouched.view, -1, 0, kBlack);
    horlan::PutSurfacePixel(untouched.view, 0, 8, kBlack);
    horlan::PutSurfacePixel({nullptr, 8, 8, 24}, 1, 1, kBlack);
    EXPECT_EQ(untouched.bytes, before);
}

TEST_F(GlyphSheetTest, TintedSurfaceStampSkipsTheKeyColour) {
    Buffer24 surface(8, 8);
    // With a tint, sheet pixels equal to the key colour, white, are skipped and keep 0xEE; every
    // other pixel takes the green.
    horlan::StampGlyphToSurface(surface.view, 0, 0, 8, 8, sheet, 8, 0, 0x00FF00);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(surface.at(x, y), sheet.PixelAt(8 + x, y) == kWhite ? RGB(0xEE, 0xEE, 0xEE) : 0x00FF00u);
}

}  // namespace
