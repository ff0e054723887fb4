/*
 * Checks text drawing in this GDI layer against the figures real GDI gives. Each DrawText test
 * draws into a 200x60 TargetBuffer through its DC, then reads back the height DrawTextW returns,
 * the rectangle DT_CALCRECT leaves, or which pixels became ink. The fixture sets transparent
 * background mode, so only glyph pixels change from kPaper. Tests that draw more than once refill
 * the buffer with kPaper in between. inkBounds and inkColumnRuns reduce marked() to a bounding box
 * or to runs of inked columns, and SmoothedText switches the font-smoothing parameter off again in
 * its destructor.
 */
#include "TargetBuffer.h"
#include "runtime/Utf.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using vlt::gdi::testing::kPaper;
using vlt::gdi::testing::TargetBuffer;

namespace {

// The columns and rows holding ink, as a rectangle (right and bottom exclusive).
RECT inkBounds(const TargetBuffer& target) {
    // Starts inverted, so the first marked pixel sets every edge; with no ink, right (-1) stays
    // below left.
    RECT box{1 << 20, 1 << 20, -1, -1};
    for (auto [x, y] : target.marked()) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        // The +1 makes right and bottom exclusive: ink only at x=5 gives left 5 and right 6.
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
    return box;
}

class DrawText : public ::testing::Test {
protected:
    // In TRANSPARENT mode the cell background is not painted, so only glyph pixels leave kPaper.
    DrawText() : target_(200, 60) { SetBkMode(target_.dc(), TRANSPARENT); }
    // rect is taken by value, so whatever DT_CALCRECT writes is discarded. A count of -1 means the
    // text is null-terminated, and the return is DrawTextW's height.
    int draw(const char16_t* text, RECT rect, UINT format) {
        return DrawTextW(target_.dc(), text, -1, &rect, format);
    }
    SIZE extent(const char16_t* text) {
        SIZE size{};
        // GetTextExtentPoint32W takes an explicit count, so the length is counted here. If the
        // call fails, size stays zero.
        GetTextExtentPoint32W(target_.dc(), text, int(std::char_traits<char16_t>::length(text)), &size);
        return size;
    }
    TargetBuffer target_;
};

TEST_F(DrawText, DefaultFontIsTahomaAtEightPoints) {
    TEXTMETRICW metrics{};
    ASSERT_TRUE(GetTextMetricsW(target_.dc(), &metrics));
    EXPECT_EQ(metrics.tmHeight, 13);
    EXPECT_EQ(metrics.tmAscent, 11);
    EXPECT_EQ(metrics.tmInternalLeading, 2);
    EXPECT_EQ(metrics.tmAveCharWidth, 7);
    SIZE size = extent(u"S1: 1.0/ 1.0GB");
    EXPECT_EQ(size.cx, 71);
    EXPECT_EQ(size.cy, 13);
}

// Real GDI's figures for these faces at 8 points: the range and family come from the font file.
TEST_F(DrawText, TextMetricsNameTheCharactersAndTheFamily) {
    struct Case {
        const char16_t* face;
        WCHAR last;
        BYTE pitchAndFamily;
    } cases[] = {
        {u"Tahoma", 0xFEFC, FF_SWISS | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH},
        {u"Courier New", 0xFFFF, FF_MODERN | TMPF_TRUETYPE | TMPF_VECTOR},
        {u"Times New Roman", 0xFFFF, FF_ROMAN | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH},
    };
    for (const Case& c : cases) {
        LOGFONTW logical{};
        // -11 asks for a character height of 11, which is the default font's 13-row cell less its
        // 2 rows of internal leading.
        logical.lfHeight = -11;
        // At most LF_FACESIZE-1 characters are copied; logical was zeroed, so the name stays
        // terminated.
        std::u16string_view(c.face).copy(logical.lfFaceName, LF_FACESIZE - 1);
        HGDIOBJ previous = SelectObject(target_.dc(), CreateFontIndirectW(&logical));
        TEXTMETRICW metrics{};
        GetTextMetricsW(target_.dc(), &metrics);
        // The previous font is selected back first, so the created font is no longer in the DC
        // when it is deleted.
        DeleteObject(SelectObject(target_.dc(), previous));
        // Each message carries the face name, so a failure shows which case it came from.
        EXPECT_EQ(metrics.tmFirstChar, u' ') << vlt::toUtf8(c.face);
        // In tmPitchAndFamily, a set TMPF_FIXED_PITCH bit means variable pitch, so only Courier
        // New's case leaves it clear.
        EXPECT_EQ(metrics.tmLastChar, c.last) << vlt::toUtf8(c.face);
        EXPECT_EQ(metrics.tmDefaultChar, 0x1F) << vlt::toUtf8(c.face);
        EXPECT_EQ(metrics.tmBreakChar, u' ') << vlt::toUtf8(c.face);
        EXPECT_EQ(metrics.tmPitchAndFamily, c.pitchAndFamily) << vlt::toUtf8(c.face);
    }
}

// Columns holding ink, as runs of neighbouring columns.
std::vector<std::pair<int, int>> inkColumnRuns(const TargetBuffer& target) {
    // The set gives sorted, unique columns, so the runs are built in one pass.
    std::set<int> columns;
    for (auto [x, y] : target.marked()) columns.insert(x);
    std::vector<std::pair<int, int>> runs;
    for (int x : columns) {
        // A column directly after the current run's end extends that run; any gap starts a new
        // run. Runs are inclusive: columns {2,3,4,9} give {2,4} and {9,9}.
        if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
        else runs.emplace_back(x, x);
    }
    return runs;
}

// Where GDI under Wine, drawing with the same Tahoma, puts the ink of this line.
TEST_F(DrawText, UnsmoothedTahomaPlacesGlyphsAsGdiDoes) {
    // The expected runs are absolute buffer columns, so the first run starting at 2 means the ink
    // begins at the rectangle's left edge.
    RECT rect{2, 2, 200, 30};
    draw(u"S1: 1.0/ 1.0GB", rect, DT_SINGLELINE | DT_NOPREFIX);
    std::vector<std::pair<int, int>> gdi{{2, 6},   {9, 11},  {15, 15}, {22, 24}, {28, 28}, {31, 35},
                                         {37, 39}, {45, 47}, {51, 51}, {54, 58}, {60, 65}, {67, 71}};
    EXPECT_EQ(inkColumnRuns(target_), gdi);
    RECT ink = inkBounds(target_);
    // With the default DT_TOP the 13-row cell covers rows 2..14. Ink starts two rows into it and
    // ends at row 14, which is 15 exclusive.
    EXPECT_EQ(ink.top, 2 + 2);
    EXPECT_EQ(ink.bottom, 2 + 13);  // the slash reaches two rows below the baseline
}

TEST_F(DrawText, HorizontalAlignmentPlacesTheInkWithinTheRectangle) {
    RECT rect{20, 5, 180, 25};
    int width = extent(u"Wide").cx;
    for (UINT align : {UINT(DT_LEFT), UINT(DT_CENTER), UINT(DT_RIGHT)}) {
        // Refilled each round, so ink from the previous alignment does not count.
        target_.fill(kPaper);
        draw(u"Wide", rect, align | DT_SINGLELINE);
        RECT ink = inkBounds(target_);
        // The box spans 20..180, 160 wide. A 30-pixel text gives 20 on the left, 20+65=85 centred
        // and 150 on the right. The ink may start up to 2 pixels from that point and end at most 1
        // past the measured width.
        int expectedLeft = align == DT_LEFT ? 20 : align == DT_CENTER ? 20 + (160 - width) / 2 : 180 - width;
        EXPECT_NEAR(ink.left, expectedLeft, 2) << align;
        EXPECT_LE(ink.right, expectedLeft + width + 1) << align;
    }
}

TEST_F(DrawText, VerticalCentreAndBottomOnASingleLine) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(target_.dc(), &metrics);
    // The expected return is the line's bottom, not its height: with tmHeight 13 it is 30 - 6 + 13
    // = 37, so the line spans rows 24..36.
    RECT rect{0, 0, 200, 60};
    // GDI halves the box and the text apart: an odd text height sits lower in an even box.
    EXPECT_EQ(draw(u"Hy", rect, DT_SINGLELINE | DT_VCENTER), 60 / 2 - metrics.tmHeight / 2 + metrics.tmHeight);
    RECT centred = inkBounds(target_);
    target_.fill(kPaper);
    // DT_BOTTOM also returns the line's bottom, which here is the box's own bottom, 60.
    EXPECT_EQ(draw(u"Hy", rect, DT_SINGLELINE | DT_BOTTOM), 60);
    RECT bottom = inkBounds(target_);
    // Centred ink must lie well below the top, and bottom-aligned ink must start lower than
    // centred ink.
    EXPECT_GT(centred.top, 15);
    EXPECT_LE(bottom.bottom, 60);
    EXPECT_GT(bottom.top, centred.top);
}

TEST_F(DrawText, CalcRectMeasuresWithoutDrawing) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(target_.dc(), &metrics);
    RECT single{10, 10, 11, 11};
    // The 1x1 rectangle grows to the text's size, keeping its top-left corner at (10,10).
    EXPECT_EQ(DrawTextW(target_.dc(), u"Card", -1, &single, DT_CALCRECT | DT_SINGLELINE), metrics.tmHeight);
    EXPECT_EQ(single.right - single.left, extent(u"Card").cx);
    EXPECT_EQ(single.bottom - single.top, metrics.tmHeight);

    // The box is as wide as "alpha beta " including its trailing space. The four words wrap two to
    // a line, and the left-aligned broken line keeps the space, so right stays at that width.
    RECT wrapped{0, 0, extent(u"alpha beta ").cx, 0};
    DrawTextW(target_.dc(), u"alpha beta alpha beta", -1, &wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(wrapped.bottom, 2 * metrics.tmHeight);
    EXPECT_EQ(wrapped.right, extent(u"alpha beta ").cx);

    RECT centred{0, 0, 200, 60};
    EXPECT_EQ(DrawTextW(target_.dc(), u"Hy", -1, &centred, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER),
              60 / 2 - metrics.tmHeight / 2 + metrics.tmHeight);
    EXPECT_EQ(centred.bottom, 60 / 2 - metrics.tmHeight / 2 + metrics.tmHeight);
    EXPECT_TRUE(target_.marked().empty());
}

// A word fits only with the spaces after it; a broken left-aligned line keeps them, a centred or
// right-aligned one loses the last; a first word too wide keeps the spaces that still fit.
TEST_F(DrawText, WordBreakCountsTrailingSpacesAsGdiDoes) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(target_.dc(), &metrics);
    // fitting plus slack sets the box width. lines is the expected line count, and widest is the
    // text whose extent the measured right must equal. A slack of -1 leaves "aaa bbb " one pixel
    // short, so bbb moves down beside ccc.
    struct Case {
        const char16_t* text;
        const char16_t* fitting;  // the box is as wide as this, plus `slack`
        int slack;
        UINT align;
        int lines;
        const char16_t* widest;
    } cases[] = {
        {u"aaa bbb ccc", u"aaa bbb ", 0, DT_LEFT, 2, u"aaa bbb "},
        {u"aaa bbb ccc", u"aaa bbb ", 0, DT_CENTER, 2, u"aaa bbb"},
        {u"aaa bbb ccc", u"aaa bbb ", 0, DT_RIGHT, 2, u"aaa bbb"},
        {u"aaa bbb ccc", u"aaa bbb ", -1, DT_LEFT, 2, u"bbb ccc"},
        {u"aaa   bbb", u"aaa  ", 0, DT_LEFT, 2, u"aaa  "},
        {u"aaa   bbb", u"aaa  ", 0, DT_CENTER, 2, u"aaa  "},
        {u"aaaaaaaa   bb", u"aaaa", 0, DT_LEFT, 2, u"aaaaaaaa"},
        {u"aaa bbb  ", u"aaa bbb  ", -1, DT_CENTER, 2, u"bbb  "},
    };
    for (const Case& c : cases) {
        // Bottom is 0 because DT_CALCRECT sets it; only the width constrains the wrapping.
        RECT box{0, 0, extent(c.fitting).cx + c.slack, 0};
        int height = DrawTextW(target_.dc(), c.text, -1, &box, DT_CALCRECT | DT_WORDBREAK | c.align);
        // Two lines of the 13-row default font give 26.
        EXPECT_EQ(height, c.lines * metrics.tmHeight) << vlt::toUtf8(c.text) << " in " << vlt::toUtf8(c.fitting);
        EXPECT_EQ(box.right, extent(c.widest).cx) << vlt::toUtf8(c.text) << " in " << vlt::toUtf8(c.fitting);
    }
}

TEST_F(DrawText, LineBreaksAndWordBreakGiveOneLineEach) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(target_.dc(), &metrics);
    RECT rect{0, 0, 200, 60};
    // Without DT_SINGLELINE, "\r\n" and "\n" each end a line: three lines, 39 rows in the 60-row
    // box.
    EXPECT_EQ(draw(u"one\r\ntwo\nthree", rect, DT_LEFT), 3 * metrics.tmHeight);
    RECT narrow{0, 0, extent(u"word").cx, 60};
    // The box is exactly one "word" wide, so the space and the second word go to a second line.
    EXPECT_EQ(DrawTextW(target_.dc(), u"word word", -1, &narrow, DT_WORDBREAK), 2 * metrics.tmHeight);
}

TEST_F(DrawText, PrefixUnderlinesUnlessNoPrefix) {
    RECT rect{0, 0, 200, 30};
    draw(u"&File", rect, DT_SINGLELINE);
    auto prefixed = target_.marked();
    target_.fill(kPaper);
    draw(u"File", rect, DT_SINGLELINE);
    auto plain = target_.marked();
    // The underline stops a pixel short of the next character, as GDI draws it.
    EXPECT_EQ(prefixed.size() - plain.size(), size_t(extent(u"F").cx - 1));
    target_.fill(kPaper);
    RECT measured = rect;
    // With prefix processing, "&&" collapses to one literal &, so only one is measured; with
    // DT_NOPREFIX both are.
    DrawTextW(target_.dc(), u"&&", -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(measured.right, extent(u"&").cx);
    measured = rect;
    DrawTextW(target_.dc(), u"&&", -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(measured.right, extent(u"&&").cx);
}

TEST_F(DrawText, ClipsToTheRectangleUnlessNoClip) {
    // The box is 8 pixels wide, narrower than "MMMM". Clipped ink ends by column 8 exclusive; with
    // DT_NOCLIP it runs past.
    RECT rect{0, 0, 8, 30};
    draw(u"MMMM", rect, DT_SINGLELINE);
    EXPECT_LE(inkBounds(target_).right, 8);
    target_.fill(kPaper);
    draw(u"MMMM", rect, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(inkBounds(target_).right, 8);
}

class SmoothedText : public DrawText {
protected:
    // The font-smoothing parameter outlives the fixture, so it is switched off here for the tests
    // that follow.
    ~SmoothedText() override { SystemParametersInfoW(SPI_SETFONTSMOOTHING, FALSE, nullptr, 0); }
    // How many inked pixels are the text colour itself and how many a blend with the paper.
    std::pair<int, int> fullAndPartialInk(BYTE quality) {
        LOGFONTW logical{};
        logical.lfHeight = -11;
        logical.lfQuality = quality;
        HFONT font = CreateFontIndirectW(&logical);
        HGDIOBJ previous = SelectObject(target_.dc(), font);
        SetTextColor(target_.dc(), RGB(255, 0, 0));
        target_.fill(kPaper);
        draw(u"Sample", {0, 0, 200, 30}, DT_SINGLELINE);
        // The previous font goes back into the DC before the created one is deleted.
        SelectObject(target_.dc(), previous);
        DeleteObject(font);
        std::pair<int, int> counts{0, 0};
        for (auto [x, y] : target_.marked()) {
            uint32_t pixel = target_.at(x, y);
            EXPECT_EQ(pixel >> 16, 0xFFu);
            // Only pixels exactly 0xFF0000 count as full ink; every other inked pixel counts as a
            // blend.
            ++(pixel == 0xFF0000 ? counts.first : counts.second);
        }
        return counts;
    }
};

TEST_F(SmoothedText, GlyphsAreOneBitUnlessSmoothingIsOn) {
    // Partial ink is expected only with smoothing on and DEFAULT_QUALITY. ANTIALIASED_QUALITY does
    // not turn it on, and NONANTIALIASED_QUALITY turns it off.
    struct Case { BOOL smoothing; BYTE quality; bool partial; };
    for (const Case& c : {Case{FALSE, DEFAULT_QUALITY, false}, Case{FALSE, ANTIALIASED_QUALITY, false},
                          Case{TRUE, DEFAULT_QUALITY, true}, Case{TRUE, NONANTIALIASED_QUALITY, false}}) {
        ASSERT_TRUE(SystemParametersInfoW(SPI_SETFONTSMOOTHING, c.smoothing, nullptr, 0));
        // Primed to the opposite value, so the check fails if the query leaves it unwritten.
        BOOL reported = !c.smoothing;
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &reported, 0));
        EXPECT_EQ(reported, c.smoothing);
        auto [full, partial] = fullAndPartialInk(c.quality);
        EXPECT_GT(full, 0) << c.smoothing << " " << int(c.quality);
        EXPECT_EQ(partial > 0, c.partial) << c.smoothing << " " << int(c.quality);
    }
}

TEST_F(SmoothedText, SmoothingNeverMovesText) {
    // Measured before smoothing is switched on; the destructor switches it off again.
    SIZE unsmoothed = extent(u"Options and colours");
    SystemParametersInfoW(SPI_SETFONTSMOOTHING, TRUE, nullptr, 0);
    EXPECT_EQ(extent(u"Options and colours").cx, unsmoothed.cx);
}

TEST_F(DrawText, CharactersTahomaLacksComeFromDejaVu) {
    EXPECT_GT(extent(u"\u2192").cx, 0);
    RECT rect{0, 0, 200, 30};
    draw(u"\u2192", rect, DT_SINGLELINE);
    EXPECT_FALSE(target_.marked().empty());
}

TEST_F(DrawText, OpaqueModeFillsTheCell) {
    // OPAQUE fills the text cell with the background colour. (0, cy-1) lies in the cell's bottom
    // row, and (cx, 0) is the first column to its right. RGB(0,0,255) reads 0x0000FF in the
    // buffer.
    SetBkMode(target_.dc(), OPAQUE);
    SetBkColor(target_.dc(), RGB(0, 0, 255));
    draw(u"ab", {0, 0, 200, 30}, DT_SINGLELINE);
    SIZE size = extent(u"ab");
    EXPECT_EQ(target_.at(0, size.cy - 1), 0x0000FFu);
    EXPECT_EQ(target_.at(size.cx, 0), kPaper);
}

TEST_F(DrawText, EndEllipsisShortensAnOverlongLine) {
    // The box is as wide as six characters. With DT_END_ELLIPSIS the measured line must not grow
    // past it.
    RECT rect{0, 0, extent(u"abcdef").cx, 30};
    RECT measured = rect;
    DrawTextW(target_.dc(), u"abcdefghijklmnop", -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(measured.right, rect.right);
}

TEST_F(DrawText, SingleLineWinsOverWordBreak) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(target_.dc(), &metrics);
    RECT narrow{0, 0, extent(u"alpha ").cx, 60};
    // DT_SINGLELINE overrides DT_WORDBREAK: the measurement widens to the whole string, and both
    // measuring and drawing give one line's height.
    UINT format = DT_SINGLELINE | DT_WORDBREAK;
    EXPECT_EQ(DrawTextW(target_.dc(), u"alpha beta gamma", -1, &narrow, DT_CALCRECT | format), metrics.tmHeight);
    EXPECT_EQ(narrow.right, extent(u"alpha beta gamma").cx);
    EXPECT_EQ(narrow.bottom, metrics.tmHeight);
    EXPECT_EQ(draw(u"alpha beta gamma", {0, 0, extent(u"alpha ").cx, 60}, format), metrics.tmHeight);
}

// Stops every eight average characters, counted from the start of each line.
TEST_F(DrawText, ExpandTabsAdvancesToTheNextStop) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(target_.dc(), &metrics);
    // With the default 7-pixel average width, stop is 56.
    const int stop = 8 * metrics.tmAveCharWidth;
    // Worked: "a\tb" is 56 plus b. "ab\tc\td" tabs to 56, then to 112, then adds d. The long text
    // reaches the first stop past its own width. In "x\n\ty" the tab counts from the second line's
    // start.
    struct Case {
        const char16_t* text;
        int width;
    } cases[] = {
        {u"\t", stop},
        {u"a\t", stop},
        {u"a\tb", stop + extent(u"b").cx},
        {u"\t\t", 2 * stop},
        {u"abcdefghijklmnopq\tb", (extent(u"abcdefghijklmnopq").cx / stop + 1) * stop + extent(u"b").cx},
        {u"ab\tc\td", 2 * stop + extent(u"d").cx},
        {u"x\n\ty", stop + extent(u"y").cx},
    };
    for (const Case& c : cases) {
        // Left is 5, not 0. If stops counted from x=0, a lone tab would measure 51 rather than 56.
        RECT box{5, 0, 500, 60};
        DrawTextW(target_.dc(), c.text, -1, &box, DT_CALCRECT | DT_EXPANDTABS);
        EXPECT_EQ(box.right - box.left, c.width) << vlt::toUtf8(c.text);
    }
    RECT plain{5, 0, 500, 60};
    // Without DT_EXPANDTABS the tab is measured as an ordinary character, the same as
    // GetTextExtentPoint32W measures it.
    DrawTextW(target_.dc(), u"a\tb", -1, &plain, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(plain.right - plain.left, extent(u"a\tb").cx);

    // Drawn from x=0, so the b's ink cannot start before the first stop.
    draw(u"\tb", {0, 0, 200, 60}, DT_EXPANDTABS | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_GE(inkBounds(target_).left, stop);
}

// Measured under Wine: nothing to draw still answers one line's height.
TEST_F(DrawText, EmptyTextAndZeroCount) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(target_.dc(), &metrics);
    const int line = metrics.tmHeight;
    // Empty text with DT_CALCRECT collapses the rectangle to its top-left corner unless the format
    // is single-line, which keeps one line's height. A zero count, or drawing empty text, leaves
    // the rectangle as it was. Every case returns one line's height.
    struct Case {
        const char16_t* text;
        int count;
        UINT format;
        RECT after;
    } cases[] = {
        {u"", -1, DT_CALCRECT, {10, 10, 10, 10}},
        {u"", -1, DT_CALCRECT | DT_WORDBREAK, {10, 10, 10, 10}},
        {u"", -1, DT_CALCRECT | DT_SINGLELINE, {10, 10, 10, 10 + line}},
        {u"", -1, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER, {10, 10, 10, 10 + line}},
        {u"Card", 0, DT_CALCRECT, {10, 10, 100, 100}},
        {u"Card", 0, DT_CALCRECT | DT_SINGLELINE, {10, 10, 100, 100}},
        {u"Card", 0, 0, {10, 10, 100, 100}},
        {u"", -1, 0, {10, 10, 100, 100}},
    };
    for (const Case& c : cases) {
        RECT rect{10, 10, 100, 100};
        EXPECT_EQ(DrawTextW(target_.dc(), c.text, c.count, &rect, c.format), line) << c.format;
        EXPECT_EQ(rect.left, c.after.left);
        EXPECT_EQ(rect.top, c.after.top);
        EXPECT_EQ(rect.right, c.after.right) << c.format << " count " << c.count;
        EXPECT_EQ(rect.bottom, c.after.bottom) << c.format << " count " << c.count;
    }
    // None of the cases inked a pixel.
    EXPECT_TRUE(target_.marked().empty());
}

TEST(ExtTextOut, OpaqueRectangleAndExplicitAdvances) {
    // ETO_OPAQUE fills the rectangle with the background colour whatever the background mode.
    // RGB(0,255,0) reads 0x00FF00 in the buffer, (49,19) is the rectangle's last pixel and (50,0)
    // the first outside it.
    TargetBuffer target(100, 30);
    SetBkColor(target.dc(), RGB(0, 255, 0));
    RECT rect{0, 0, 50, 20};
    const INT advances[2] = {20, 20};
    ASSERT_TRUE(ExtTextOutW(target.dc(), 0, 0, ETO_OPAQUE | ETO_CLIPPED, &rect, u"ii", 2, advances));
    EXPECT_EQ(target.at(49, 19), 0x00FF00u);
    EXPECT_EQ(target.at(50, 0), kPaper);
    // Each advance is 20, so the second i starts at x=20; any non-green pixel in columns 20..25 is
    // its ink.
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
    // Both fonts are out of the DC before they are deleted.
    SelectObject(target.dc(), previous);
    DeleteObject(cell);
    DeleteObject(character);
}

}  // namespace
