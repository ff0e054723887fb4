/*
 * Drives the Leafturn plugin through the fixture. The OnInit level picks one- or two-icon mode.
 * Taps inside boxes stacked 16 pixels apart, starting 116 pixels left of the host rectangle's
 * right edge, type '0' or Tab. Painting draws the icons in the same place, and Adjust_X and
 * Adjust_Y move both at the next paint. Cases that need a new plugin rerun TearDown and SetUp
 * inside their loop.
 */
#include "LeafturnFixture.h"

namespace vlt::test {
namespace {

constexpr BYTE kDigitZero = 0x30;
using Keys = std::vector<BYTE>;

using LeafturnTest = LeafturnFixture;

// Two-icon mode shows itself by a second box that types Tab; one-icon mode by Tab on the first.
TEST_F(LeafturnTest, LevelChoosesModeAndLowLevelsKeepIt) {
    // Levels up to 1199 give two-icon mode and 1200 gives one-icon mode. A later start at 500
    // switches back to two icons, while a later start at 100 keeps one-icon mode.
    const struct {
        std::vector<int> levels;
        Keys firstBox, secondBox;
    } cases[] = {
        {{100}, {kDigitZero}, {VK_TAB}},
        {{329}, {kDigitZero}, {VK_TAB}},
        {{330}, {kDigitZero}, {VK_TAB}},
        {{1199}, {kDigitZero}, {VK_TAB}},
        {{1200}, {VK_TAB}, {}},
        {{1200, 500}, {kDigitZero}, {VK_TAB}},
        {{1200, 100}, {VK_TAB}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels.back());
        // Each case gets a new plugin and an empty registry, so an earlier case's mode cannot
        // carry over.
        TearDown();
        SetUp();
        for (int level : c.levels) start(level);
        tapUp(125, 1);
        EXPECT_EQ(typedKeys(), c.firstBox);
        tapUp(130, 20);
        EXPECT_EQ(typedKeys(), c.secondBox);
    }
}

TEST_F(LeafturnTest, TapBoxesExcludeTheIconsTopRowAndLeftColumn) {
    // With the right edge at 240, the icons sit at x 124 from y 0 and y 16. Their boxes cover x
    // 125 to 139, with y 1 to 15 for the first and y 17 to 31 for the second. So column 124, rows
    // 0, 16 and 32, and x 140 all miss.
    const struct {
        int level, x, y;
        Keys keys;
    } cases[] = {
        {500, 125, 1, {kDigitZero}},
        {500, 139, 15, {kDigitZero}},
        {500, 124, 5, {}},
        {500, 125, 0, {}},
        {500, 130, 16, {}},
        {500, 130, 17, {VK_TAB}},
        {500, 139, 31, {VK_TAB}},
        {500, 130, 32, {}},
        {500, 140, 20, {}},
        {500, -1, -1, {}},
        {1200, 125, 1, {VK_TAB}},
        {1200, 130, 20, {}},
    };
    int startedLevel = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " at " << c.x << "," << c.y);
        // The plugin is started again only when the level changes, so the level-1200 cases follow
        // the level-500 ones in the same plugin.
        if (c.level != startedLevel) start(startedLevel = c.level);
        EXPECT_EQ(tapUp(c.x, c.y), c.keys.empty() ? 0 : 1);
        EXPECT_EQ(typedKeys(), c.keys);
    }
}

TEST_F(LeafturnTest, IconsAreDrawnBelowEachOtherFromTheRightEdge) {
    start(500);
    paint();
    // At level 500 the first icon's top-left is (124,0) and the second's is (124,16). Transparent
    // corners and pixels just outside show the background colour.
    EXPECT_EQ(pixel(124, 6), RGB(0, 0, 0)) << "book's top edge";
    EXPECT_EQ(pixel(125, 7), RGB(255, 255, 255)) << "left page";
    EXPECT_EQ(pixel(129, 1), RGB(255, 0, 0)) << "arrow over the book";
    EXPECT_EQ(pixel(124, 0), kBackground) << "transparent corner";
    EXPECT_EQ(pixel(125, 16 + 7), RGB(255, 0, 0)) << "arrow icon";
    EXPECT_EQ(pixel(124, 16 + 0), kBackground);
    EXPECT_EQ(pixel(123, 6), kBackground);
    EXPECT_EQ(pixel(124, 32), kBackground);
}

TEST_F(LeafturnTest, OneIconModeDrawsOnlyTheFirst) {
    start(1200);
    paint();
    EXPECT_EQ(pixel(124, 6), RGB(0, 0, 0));
    EXPECT_EQ(pixel(125, 16 + 7), kBackground);
}

TEST_F(LeafturnTest, RegistryChangeMovesIconsAndBoxesAtTheNextPaint) {
    start(500);
    setRegistryText(u"Adjust_Y", u"20");
    EXPECT_EQ(tapUp(125, 1), 1) << "boxes stay until the next paint";
    EXPECT_EQ(typedKeys(), Keys{kDigitZero});

    paint();
    // Adjust_Y 20 moves everything 20 pixels down, so the first box now starts at y 21 and the
    // second at y 37.
    EXPECT_EQ(pixel(124, 20 + 6), RGB(0, 0, 0));
    EXPECT_EQ(pixel(125, 20 + 16 + 7), RGB(255, 0, 0));
    EXPECT_EQ(tapUp(125, 1), 0);
    EXPECT_EQ(tapUp(125, 21), 1);
    EXPECT_EQ(tapUp(125, 37), 1);
    EXPECT_EQ(typedKeys(), (Keys{kDigitZero, VK_TAB}));
}

TEST_F(LeafturnTest, PlacementFollowsTheHostRectangle) {
    start(500);
    const HostRect shifted = {10, 30, 200, 290};
    paint(shifted);
    // Placement is measured from the rectangle's right edge (200) and top (30). The first icon
    // lands at (84,30), and the second box starts at y 47.
    EXPECT_EQ(pixel(200 - 116, 30 + 6), RGB(0, 0, 0));
    EXPECT_EQ(tapUp(200 - 116 + 1, 30 + 17, shifted), 1);
    EXPECT_EQ(typedKeys(), Keys{VK_TAB});
}

TEST_F(LeafturnTest, StartWritesPlacementAsTextWithItsNul) {
    // start stores both values as REG_SZ. A missing X becomes -116 and a missing Y becomes 0.
    // Leading spaces and a plus sign are skipped, text after the digits is ignored, and text with
    // no number reads as 0.
    const struct {
        std::u16string storedX, storedY;  // empty: no value
        std::u16string writtenX, writtenY;
    } cases[] = {
        {u"", u"", u"-116", u"0"},
        {u"-50", u"  7", u"-50", u"7"},
        {u"abc", u"", u"0", u"0"},
        {u"", u"+12px", u"-116", u"12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.writtenX.begin(), c.writtenX.end()));
        TearDown();
        SetUp();
        EXPECT_FALSE(registryValue(u"Adjust_X"));
        if (!c.storedX.empty()) setRegistryText(u"Adjust_X", c.storedX);
        if (!c.storedY.empty()) setRegistryText(u"Adjust_Y", c.storedY);
        start(500);
        const auto x = registryValue(u"Adjust_X"), y = registryValue(u"Adjust_Y");
        ASSERT_TRUE(x && y);
        EXPECT_EQ(x->type, DWORD(REG_SZ));
        EXPECT_EQ(y->type, DWORD(REG_SZ));
        EXPECT_EQ(x->text, c.writtenX + u'\0');
        EXPECT_EQ(y->text, c.writtenY + u'\0');
    }
}

TEST_F(LeafturnTest, PageNumbersChangeNothingVisible) {
    start(500);
    EXPECT_EQ(setPage(3), 0);
    paint();
    EXPECT_EQ(pixel(124, 6), RGB(0, 0, 0));
    EXPECT_EQ(tapUp(130, 20), 1);
    EXPECT_EQ(typedKeys(), Keys{VK_TAB});
}

}  // namespace
}  // namespace vlt::test
