/*
 * Tests the GDI emulation's block transfers, rectangle fills, clipping and figures. DibDc surfaces
 * are read back through GetPixel. TargetBuffer exposes pixels by device position, as 0xRRGGBB
 * values through at() and as the set of painted positions through marked(). A pattern with a
 * distinct colour at each position lets each test tell which source pixel landed where.
 */
#include "DibDc.h"
#include "TargetBuffer.h"

#include <gtest/gtest.h>

#include <memory>

using vlt::gdi::testing::DibDc;
using vlt::gdi::testing::TargetBuffer;

namespace {

// Pixel (x, y) of a pattern no two places share.
COLORREF patternAt(int x, int y) { return RGB(x * 7 + 1, y * 11 + 2, (x + y) * 3); }

// Packs a COLORREF as 0xRRGGBB for comparison with TargetBuffer pixels, so RGB(1, 2, 0) becomes
// 0x010200.
uint32_t rgbOf(COLORREF color) {
    return uint32_t(GetRValue(color)) << 16 | uint32_t(GetGValue(color)) << 8 | GetBValue(color);
}

void paintPattern(HDC dc, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) SetPixel(dc, x, y, patternAt(x, y));
    }
}

struct Layout {
    int bitCount;
    bool topDown;
};

// Instantiated below for all nine pairs of bottom-up or top-down, 24- or 32-bit source and
// destination layouts.
class BlitBetweenLayouts : public ::testing::TestWithParam<std::tuple<Layout, Layout>> {};

TEST_P(BlitBetweenLayouts, CopiesEveryPixelToItsPlace) {
    auto [from, to] = GetParam();
    DibDc source(9, 7, from.bitCount, from.topDown);
    DibDc dest(12, 10, to.bitCount, to.topDown);
    paintPattern(source.dc(), 9, 7);
    // The 9 by 7 pattern lands at (2, 1) in the larger surface, and (1, 1), just left of it, must
    // stay black.
    ASSERT_TRUE(BitBlt(dest.dc(), 2, 1, 9, 7, source.dc(), 0, 0, SRCCOPY));
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) ASSERT_EQ(GetPixel(dest.dc(), x + 2, y + 1), patternAt(x, y)) << x << "," << y;
    }
    EXPECT_EQ(GetPixel(dest.dc(), 1, 1), RGB(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Layouts, BlitBetweenLayouts,
                         ::testing::Combine(::testing::Values(Layout{24, false}, Layout{32, true}, Layout{24, true}),
                                            ::testing::Values(Layout{32, false}, Layout{24, false}, Layout{24, true})));

// Copying from a compatible memory bitmap must land in the target the same way as copying from a
// DIB.
TEST(BitBlt, DeviceDependentBitmapToTarget) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 5, 5);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    paintPattern(memory, 5, 5);
    TargetBuffer target(10, 10);
    BitBlt(target.dc(), 3, 3, 5, 5, memory, 0, 0, SRCCOPY);
    EXPECT_EQ(target.at(3, 3), rgbOf(patternAt(0, 0)));
    EXPECT_EQ(GetPixel(target.dc(), 7, 7), patternAt(4, 4));
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST(BitBlt, ClipsOnTheSourceAndTheDestinationSide) {
    DibDc source(6, 6, 24, false);
    paintPattern(source.dc(), 6, 6);
    // An 8 by 8 target with origin offset (2, 2) and a clip that admits device columns below 6.
    TargetBuffer target(8, 8, {2, 2}, {0, 0, 6, 8});
    // Logical (-3, -3) is device (-1, -1); the source starts 2 columns before its left edge.
    ASSERT_TRUE(BitBlt(target.dc(), -3, -3, 10, 10, source.dc(), -2, -2, SRCCOPY));
    // Device (x, y) shows source (x - 1, y - 1) where both exist, inside the clip.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            int sx = x - 1;
            int sy = y - 1;
            // Pixels outside the clip, or whose source would lie off the 6 by 6 source, keep the
            // paper colour; for example, device (0, 3) maps to source column -1.
            bool copied = x < 6 && sx >= 0 && sy >= 0 && sx < 6 && sy < 6;
            uint32_t expected = copied ? rgbOf(patternAt(sx, sy)) : vlt::gdi::testing::kPaper;
            EXPECT_EQ(target.at(x, y), expected) << x << "," << y;
        }
    }
}

TEST(BitBlt, RasterOperationsCombineSourceAndDestination) {
    struct Case {
        DWORD rop;
        COLORREF expected;
    };
    const COLORREF sourceColour = RGB(0xF0, 0x0F, 0x55);
    const COLORREF destColour = RGB(0x3C, 0x3C, 0xFF);
    // Per channel, SRCAND gives 0xF0 & 0x3C = 0x30, SRCPAINT gives 0xF0 | 0x3C = 0xFC and
    // SRCINVERT gives 0xF0 ^ 0x3C = 0xCC, and likewise for green and blue.
    for (Case test : {Case{SRCAND, RGB(0x30, 0x0C, 0x55)}, Case{SRCPAINT, RGB(0xFC, 0x3F, 0xFF)},
                      Case{SRCINVERT, RGB(0xCC, 0x33, 0xAA)}, Case{BLACKNESS, RGB(0, 0, 0)},
                      Case{WHITENESS, RGB(255, 255, 255)}, Case{SRCCOPY, sourceColour}}) {
        DibDc source(2, 2, 24, false);
        DibDc dest(2, 2, 32, true);
        SetPixel(source.dc(), 0, 0, sourceColour);
        SetPixel(dest.dc(), 0, 0, destColour);
        ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 1, 1, source.dc(), 0, 0, test.rop));
        EXPECT_EQ(GetPixel(dest.dc(), 0, 0), test.expected) << std::hex << test.rop;
    }
}

TEST(BitBlt, OverlappingCopyWithinOneSurfaceMovesThePicture) {
    DibDc surface(6, 6, 24, false);
    paintPattern(surface.dc(), 6, 6);
    // Source and destination overlap, shifted one pixel down and right, so the result shows
    // whether any source pixel was overwritten before it was read.
    ASSERT_TRUE(BitBlt(surface.dc(), 1, 1, 5, 5, surface.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(surface.dc(), 5, 5), patternAt(4, 4));
    EXPECT_EQ(GetPixel(surface.dc(), 1, 1), patternAt(0, 0));
}

TEST(BitBlt, MonochromeSourceTakesTheDestinationsTextAndBackgroundColours) {
    const uint16_t rows[2] = {0x0080, 0x0000};  // first pixel of the top row set
    HBITMAP mask = CreateBitmap(2, 2, 1, 1, rows);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, mask);
    DibDc dest(2, 2, 24, false);
    SetTextColor(dest.dc(), RGB(10, 20, 30));
    SetBkColor(dest.dc(), RGB(200, 100, 50));
    BitBlt(dest.dc(), 0, 0, 2, 2, memory, 0, 0, SRCCOPY);
    // The set bit takes the background colour, and the clear bits take the text colour.
    EXPECT_EQ(GetPixel(dest.dc(), 0, 0), RGB(200, 100, 50));
    EXPECT_EQ(GetPixel(dest.dc(), 1, 0), RGB(10, 20, 30));
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(mask);
}

TEST(StretchBlt, NearestPixelDoubling) {
    DibDc source(2, 2, 24, false);
    paintPattern(source.dc(), 2, 2);
    DibDc dest(4, 4, 32, true);
    ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, 4, 4, source.dc(), 0, 0, 2, 2, SRCCOPY));
    for (int y = 0; y < 4; ++y) {
        // Each destination pixel takes the source pixel at half its coordinates.
        for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(dest.dc(), x, y), patternAt(x / 2, y / 2));
    }
}

TEST(FillRect, RightAndBottomEdgesStayOut) {
    TargetBuffer target(10, 10, {1, 1});
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    RECT rect{2, 3, 5, 7};
    EXPECT_TRUE(FillRect(target.dc(), &rect, brush));
    DeleteObject(brush);
    std::set<std::pair<int, int>> expected;
    // The logical rectangle covers columns 2 to 4 and rows 3 to 6, with right and bottom left out.
    // The (1, 1) offset moves it to device columns 3 to 5 and rows 4 to 7, twelve pixels in all.
    for (int y = 4; y < 8; ++y) {
        for (int x = 3; x < 6; ++x) expected.insert({x, y});
    }
    EXPECT_EQ(target.marked(), expected);
    EXPECT_EQ(target.at(3, 4), 0x0000FFu);
}

TEST(FillRect, SwappedEdgesFillWithTheEdgeGivenFirstIn) {
    TargetBuffer target(10, 10);
    RECT inverted{5, 5, 2, 2};
    FillRect(target.dc(), &inverted, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    std::set<std::pair<int, int>> expected;
    // With left 5 and right 2, the filled columns are 3 to 5: the edge given first is included and
    // the other is left out, and rows behave the same way.
    for (int y = 3; y <= 5; ++y) {
        for (int x = 3; x <= 5; ++x) expected.insert({x, y});
    }
    EXPECT_EQ(target.marked(), expected);
}

// Neither a zero-width rectangle nor the null brush paints anything.
TEST(FillRect, NullBrushAndEmptyRectsLeaveThePixels) {
    TargetBuffer target(10, 10);
    RECT empty{5, 5, 5, 9};
    FillRect(target.dc(), &empty, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT rect{0, 0, 10, 10};
    FillRect(target.dc(), &rect, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    EXPECT_TRUE(target.marked().empty());
}

TEST(Clipping, IntersectClipRectAndSaveRestore) {
    TargetBuffer target(10, 10);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    int saved = SaveDC(target.dc());
    EXPECT_EQ(IntersectClipRect(target.dc(), 2, 2, 4, 4), SIMPLEREGION);
    RECT all{0, 0, 10, 10};
    FillRect(target.dc(), &all, black);
    // The 2 by 2 clip admits four pixels; the next rectangle misses it, which leaves an empty
    // clip.
    EXPECT_EQ(target.marked().size(), 4u);
    EXPECT_EQ(IntersectClipRect(target.dc(), 5, 5, 6, 6), NULLREGION);
    EXPECT_TRUE(RestoreDC(target.dc(), saved));
    FillRect(target.dc(), &all, black);
    EXPECT_EQ(target.marked().size(), 100u);
    // The first restore consumed the saved state, so restoring it again fails.
    EXPECT_FALSE(RestoreDC(target.dc(), saved));
}

TEST(Clipping, TargetDcNeverDrawsOutsideItsClip) {
    TargetBuffer target(10, 10, {3, 3}, {3, 3, 7, 7});
    RECT all{-10, -10, 20, 20};
    FillRect(target.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The clip spans four by four device pixels.
    EXPECT_EQ(target.marked().size(), 16u);
    // Logical (5, 0) is device (8, 3), which lies right of the clip.
    EXPECT_EQ(SetPixel(target.dc(), 5, 0, RGB(1, 1, 1)), CLR_INVALID);
    RECT box{};
    GetClipBox(target.dc(), &box);
    // The clip box is reported in logical units: device 3 to 7, less the offset of 3, gives 0 to
    // 4.
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 4);
}

TEST(Figures, RectangleFramesWithThePenAndFillsWithTheBrush) {
    TargetBuffer target(10, 10);
    SelectObject(target.dc(), GetStockObject(GRAY_BRUSH));
    Rectangle(target.dc(), 1, 1, 5, 4);
    // The default pen frames the corners (1, 1) and (4, 3) in black and the gray brush fills the
    // inside, while column 5 and row 4 stay outside.
    EXPECT_EQ(target.at(1, 1), 0u);
    EXPECT_EQ(target.at(4, 3), 0u);
    EXPECT_EQ(target.at(2, 2), 0x808080u);
    EXPECT_EQ(target.at(5, 1), vlt::gdi::testing::kPaper);
    EXPECT_EQ(target.at(1, 4), vlt::gdi::testing::kPaper);
}

}  // namespace
