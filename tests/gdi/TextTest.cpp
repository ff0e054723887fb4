#include "TargetBuffer.h"

#include <gtest/gtest.h>

using vlt::gdi::testing::kPaper;
using vlt::gdi::testing::TargetBuffer;

namespace {

// The columns and rows holding ink, as a rectangle (right and bottom exclusive).
RECT inkBounds(const TargetBuffer& target) {
    RECT box{1 << 20, 1 << 20, -1, -1};
    for (auto [x, y] : target.marked()) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
    return box;
}

class DrawText : public ::testing::Test {
protected:
    DrawText() : target_(200, 60) { SetBkMode(target_.dc(), TRANSPARENT); }
    int draw(const char16_t* text, RECT rect, UINT format) {
        return DrawTextW(target_.dc(), text, -1, &rect, format);
    }
    SIZE extent(const char16_t* text) {
        SIZE size{};
        GetTextExtentPoint32W(target_.dc(), text, int(std::char_traits<char16_t>::length(text)), &size);
        return size;
    }
    TargetBuffer target_;
};

TEST_F(DrawText, DefaultFontFitsAHandheldGaugeLine) {
    TEXTMETRICW metrics{};
    ASSERT_TRUE(GetTextMetricsW(target_.dc(), &metrics));
    EXPECT_GE(metrics.tmHeight, 11);
    EXPECT_LE(metrics.tmHeight, 13);
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    SIZE size = extent(u"S1: 1.0/ 1.0GB");
    EXPECT_GT(size.cx, 60);
    EXPECT_LE(size.cx, 100);
    EXPECT_EQ(size.cy, metrics.tmHeight);
}

TEST_F(DrawText, HorizontalAlignmentPlacesTheInkWithinTheRectangle) {
    RECT rect{20, 5, 180, 25};
    int width = extent(u"Wide").cx;
    for (UINT align : {UINT(DT_LEFT), UINT(DT_CENTER), UINT(DT_RIGHT)}) {
        target_.fill(kPaper);
        draw(u"Wide", rect, align | DT_SINGLELINE);
        RECT ink = inkBounds(target_);
        int expectedLeft = align == DT_LEFT ? 20 : align == DT_CENTER ? 20 + (160 - width) / 2 : 180 - width;
        EXPECT_NEAR(ink.left, expectedLeft, 2) << align;
        EXPECT_LE(ink.right, expectedLeft + width + 1) << align;
    }
}

TEST_F(DrawText, VerticalCentreAndBottomOnASingleLine) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(target_.dc(), &metrics);
    RECT rect{0, 0, 200, 60};
    EXPECT_EQ(draw(u"Hy", rect, DT_SINGLELINE | DT_VCENTER), (60 - metrics.tmHeight) / 2 + metrics.tmHeight);
    RECT centred = inkBounds(target_);
    target_.fill(kPaper);
    EXPECT_EQ(draw(u"Hy", rect, DT_SINGLELINE | DT_BOTTOM), 60);
    RECT bottom = inkBounds(target_);
    EXPECT_GT(centred.top, 15);
    EXPECT_LE(bottom.bottom, 60);
    EXPECT_GT(bottom.top, centred.top);
}

TEST_F(DrawText, CalcRectMeasuresWithoutDrawing) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(target_.dc(), &metrics);
    RECT single{10, 10, 11, 11};
    EXPECT_EQ(DrawTextW(target_.dc(), u"Card", -1, &single, DT_CALCRECT | DT_SINGLELINE), metrics.tmHeight);
    EXPECT_EQ(single.right - single.left, extent(u"Card").cx);
    EXPECT_EQ(single.bottom - single.top, metrics.tmHeight);

    RECT wrapped{0, 0, extent(u"alpha beta").cx, 0};
    DrawTextW(target_.dc(), u"alpha beta alpha beta", -1, &wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(wrapped.bottom, 2 * metrics.tmHeight);
    EXPECT_EQ(wrapped.right, extent(u"alpha beta").cx);
    EXPECT_TRUE(target_.marked().empty());
}

TEST_F(DrawText, LineBreaksAndWordBreakGiveOneLineEach) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(target_.dc(), &metrics);
    RECT rect{0, 0, 200, 60};
    EXPECT_EQ(draw(u"one\r\ntwo\nthree", rect, DT_LEFT), 3 * metrics.tmHeight);
    RECT narrow{0, 0, extent(u"word").cx, 60};
    EXPECT_EQ(DrawTextW(target_.dc(), u"word word", -1, &narrow, DT_WORDBREAK), 2 * metrics.tmHeight);
}

TEST_F(DrawText, PrefixUnderlinesUnlessNoPrefix) {
    RECT rect{0, 0, 200, 30};
    draw(u"&File", rect, DT_SINGLELINE);
    auto prefixed = target_.marked();
    target_.fill(kPaper);
    draw(u"File", rect, DT_SINGLELINE);
    auto plain = target_.marked();
    EXPECT_GT(prefixed.size(), plain.size());
    target_.fill(kPaper);
    RECT measured = rect;
    DrawTextW(target_.dc(), u"&&", -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(measured.right, extent(u"&").cx);
    measured = rect;
    DrawTextW(target_.dc(), u"&&", -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(measured.right, extent(u"&&").cx);
}

TEST_F(DrawText, ClipsToTheRectangleUnlessNoClip) {
    RECT rect{0, 0, 8, 30};
    draw(u"MMMM", rect, DT_SINGLELINE);
    EXPECT_LE(inkBounds(target_).right, 8);
    target_.fill(kPaper);
    draw(u"MMMM", rect, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(inkBounds(target_).right, 8);
}

TEST_F(DrawText, GlyphsAreAntiAliasedInTheTextColourAndOpaqueFillsTheCell) {
    SetTextColor(target_.dc(), RGB(255, 0, 0));
    RECT rect{0, 0, 200, 30};
    draw(u"Sample", rect, DT_SINGLELINE);
    bool sawFull = false;
    bool sawPartial = false;
    for (auto [x, y] : target_.marked()) {
        uint32_t pixel = target_.at(x, y);
        EXPECT_EQ(pixel >> 16, 0xFFu);
        sawFull |= pixel == 0xFF0000;
        sawPartial |= pixel != 0xFF0000;
    }
    EXPECT_TRUE(sawFull);
    EXPECT_TRUE(sawPartial);

    target_.fill(kPaper);
    SetBkMode(target_.dc(), OPAQUE);
    SetBkColor(target_.dc(), RGB(0, 0, 255));
    draw(u"ab", rect, DT_SINGLELINE);
    SIZE size = extent(u"ab");
    EXPECT_EQ(target_.at(0, size.cy - 1), 0x0000FFu);
    EXPECT_EQ(target_.at(size.cx, 0), kPaper);
}

TEST_F(DrawText, EndEllipsisShortensAnOverlongLine) {
    RECT rect{0, 0, extent(u"abcdef").cx, 30};
    RECT measured = rect;
    DrawTextW(target_.dc(), u"abcdefghijklmnop", -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(measured.right, rect.right);
}

TEST(ExtTextOut, OpaqueRectangleAndExplicitAdvances) {
    TargetBuffer target(100, 30);
    SetBkColor(target.dc(), RGB(0, 255, 0));
    RECT rect{0, 0, 50, 20};
    const INT advances[2] = {20, 20};
    ASSERT_TRUE(ExtTextOutW(target.dc(), 0, 0, ETO_OPAQUE | ETO_CLIPPED, &rect, u"ii", 2, advances));
    EXPECT_EQ(target.at(49, 19), 0x00FF00u);
    EXPECT_EQ(target.at(50, 0), kPaper);
    bool inkNearSecondAdvance = false;
    for (auto [x, y] : target.marked()) inkNearSecondAdvance |= x >= 20 && x < 26 && target.at(x, y) != 0x00FF00;
    EXPECT_TRUE(inkNearSecondAdvance);
}

TEST(Fonts, NegativeHeightIsTheCharacterHeightAndPositiveTheCell) {
    TargetBuffer target(10, 10);
    LOGFONTW logical{};
    logical.lfHeight = 20;
    HFONT cell = CreateFontIndirectW(&logical);
    logical.lfHeight = -20;
    HFONT character = CreateFontIndirectW(&logical);
    TEXTMETRICW metrics{};
    HGDIOBJ previous = SelectObject(target.dc(), cell);
    GetTextMetricsW(target.dc(), &metrics);
    EXPECT_EQ(metrics.tmHeight, 20);
    SelectObject(target.dc(), character);
    GetTextMetricsW(target.dc(), &metrics);
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 20);
    SelectObject(target.dc(), previous);
    DeleteObject(cell);
    DeleteObject(character);
}

}  // namespace
