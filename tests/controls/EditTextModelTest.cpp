#include "controls/EditTextModel.h"
#include "controls/TextWrap.h"

#include <gtest/gtest.h>

namespace vlt::controls {
namespace {

TEST(EditTextModelTest, TypingReplacesTheSelectionAndMovesTheCaret) {
    EditTextModel edit;
    edit.setText(u"clock.bmp");
    edit.select(0, 5);
    EXPECT_TRUE(edit.insert(u"dial"));
    EXPECT_EQ(edit.text(), u"dial.bmp");
    EXPECT_EQ(edit.caret(), 4u);
    EXPECT_FALSE(edit.hasSelection());
}

TEST(EditTextModelTest, LengthLimitCutsTypingButNotSetText) {
    EditTextModel edit;
    edit.setLimit(4);
    EXPECT_TRUE(edit.insert(u"abcdef"));
    EXPECT_EQ(edit.text(), u"abcd");
    EXPECT_FALSE(edit.insert(u"x"));
    edit.select(1, 3);
    EXPECT_TRUE(edit.insert(u"XYZ"));  // the two selected units make room for two
    EXPECT_EQ(edit.text(), u"aXYd");
    edit.setText(u"longer than four");
    EXPECT_EQ(edit.text(), u"longer than four");
}

TEST(EditTextModelTest, LimitNeverSplitsASurrogatePair) {
    EditTextModel edit;
    edit.setLimit(2);
    EXPECT_TRUE(edit.insert(u"a\U0001F600"));
    EXPECT_EQ(edit.text(), u"a");
}

TEST(EditTextModelTest, SingleLineDropsEverythingFromALineBreak) {
    EditTextModel single;
    single.insert(u"one\r\ntwo");
    EXPECT_EQ(single.text(), u"one");
    EditTextModel multi(true);
    multi.insert(u"one\r\ntwo");
    EXPECT_EQ(multi.text(), u"one\r\ntwo");
}

TEST(EditTextModelTest, DeletingStepsOverPairsAndStopsAtTheEnds) {
    EditTextModel edit(true);
    edit.insert(u"a\U0001F600\r\nb");
    edit.moveTo(6, false);
    for (const char16_t* expected : {u"a\U0001F600\r\n", u"a\U0001F600", u"a", u""}) {
        EXPECT_TRUE(edit.backspace());
        EXPECT_EQ(edit.text(), expected);
    }
    EXPECT_FALSE(edit.backspace());
    edit.insert(u"xy");
    edit.moveTo(0, false);
    EXPECT_TRUE(edit.deleteForward());
    EXPECT_EQ(edit.text(), u"y");
    edit.moveTo(1, false);
    EXPECT_FALSE(edit.deleteForward());
}

// A plain arrow moves on from the caret, not from the selection's edge, as Win32's edit does.
TEST(EditTextModelTest, ShiftArrowsExtendAndPlainArrowsCollapseTheSelection) {
    EditTextModel edit;
    edit.insert(u"abcd");
    edit.moveTo(1, false);
    edit.moveRight(true);
    edit.moveRight(true);
    EXPECT_EQ(edit.selectedText(), u"bc");
    edit.moveLeft(false);
    EXPECT_EQ(edit.caret(), 2u);
    EXPECT_FALSE(edit.hasSelection());
    edit.moveTo(4, true);
    EXPECT_TRUE(edit.backspace());
    EXPECT_EQ(edit.text(), u"ab");
}

// Each unit is 6 pixels wide.
int fixedWidth(std::u16string_view text) {
    return int(text.size()) * 6;
}

std::vector<std::u16string_view> lineTexts(std::u16string_view text, int width) {
    std::vector<std::u16string_view> result;
    for (const TextLine& line : wrapText(text, width, fixedWidth))
        result.push_back(text.substr(line.start, line.end - line.start));
    return result;
}

TEST(TextWrapTest, WrapsAtSpacesBreaksLongWordsAndHonoursLineBreaks) {
    using Lines = std::vector<std::u16string_view>;
    EXPECT_EQ(lineTexts(u"\\My Documents\\clock.bmp", 60), (Lines{u"\\My ", u"Documents\\", u"clock.bmp"}));
    EXPECT_EQ(lineTexts(u"abcdefghijklmnop", 30), (Lines{u"abcde", u"fghij", u"klmno", u"p"}));
    EXPECT_EQ(lineTexts(u"a\r\n\r\nb", 60), (Lines{u"a", u"", u"b"}));
    EXPECT_EQ(lineTexts(u"", 60), (Lines{u""}));
    EXPECT_EQ(lineTexts(u"no wrapping at all", 0), (Lines{u"no wrapping at all"}));
    EXPECT_EQ(lineTexts(u"xy", 1), (Lines{u"x", u"y"}));  // narrower than one unit still advances
}

TEST(TextWrapTest, WrapPointBelongsToTheNextLine) {
    auto lines = wrapText(u"abc def", 24, fixedWidth);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lineOfPosition(lines, 3), 0u);
    EXPECT_EQ(lineOfPosition(lines, 4), 1u);
    EXPECT_EQ(lineOfPosition(lines, 7), 1u);
}

}  // namespace
}  // namespace vlt::controls
