/*
 * Tests ComboListModel. A sorted model places add()ed entries by character order, so "10" comes
 * before "2", while insertAt keeps the place it is given. insertAt refuses places past the count
 * or below -1. The selection follows its entry as others are added, and it clears on an
 * out-of-range select or when its entry is erased. Prefix and exact searches ignore case, begin
 * after the start entry and wrap.
 */
#include "controls/ComboListModel.h"

#include <gtest/gtest.h>

namespace vlt::controls {
namespace {

// Reads the entries in index order so a whole list can be compared in one expectation.
std::vector<std::u16string> entries(const ComboListModel& model) {
    std::vector<std::u16string> result;
    for (int i = 0; i < model.count(); ++i) result.push_back(model.text(i));
    return result;
}

TEST(ComboListModelTest, SortedBoxAddsInOrderButInsertKeepsTheGivenPlace) {
    ComboListModel model(true);
    model.add(u"2");
    model.add(u"10");
    // "1" sorts before "10" and "2", so add returns the index it landed at, 0.
    EXPECT_EQ(model.add(u"1"), 0);
    EXPECT_EQ(entries(model), (std::vector<std::u16string>{u"1", u"10", u"2"}));
    // The path drop-down places its levels explicitly; sorting must not move them.
    ComboListModel levels(true);
    EXPECT_EQ(levels.insertAt(-1, u"\\"), 0);
    EXPECT_EQ(levels.insertAt(-1, u" My Documents"), 1);
    EXPECT_EQ(levels.insertAt(-1, u"  Clocks"), 2);
    EXPECT_EQ(entries(levels), (std::vector<std::u16string>{u"\\", u" My Documents", u"  Clocks"}));
}

TEST(ComboListModelTest, InsertOutOfRangeIsRefused) {
    ComboListModel model;
    // With a count of 0, place 1 is past the end and -2 is below the append marker -1.
    EXPECT_EQ(model.insertAt(1, u"x"), -1);
    EXPECT_EQ(model.insertAt(-2, u"x"), -1);
    EXPECT_EQ(model.insertAt(0, u"x"), 0);
}

TEST(ComboListModelTest, SelectionFollowsItsEntryAndInvalidIndexClearsIt) {
    ComboListModel model(true);
    model.add(u"m");
    EXPECT_EQ(model.select(0), 0);
    model.add(u"a");
    // "a" sorts before "m", so "m" moves from 0 to 1 and the selection moves with it.
    EXPECT_EQ(model.selection(), 1);
    EXPECT_EQ(model.select(5), -1);
    EXPECT_EQ(model.selection(), -1);
    model.select(1);
    model.erase(1);
    EXPECT_EQ(model.selection(), -1);
}

TEST(ComboListModelTest, SearchesStartAfterTheGivenEntryAndWrap) {
    ComboListModel model;
    for (auto text : {u"Apple", u"apricot", u"Banana", u"apple"}) model.add(text);
    struct Case { int start; const char16_t* text; bool exact; int expected; };
    // From -1 the search begins at 0, where "Apple" matches "ap". From 0 the next match is
    // "apricot" at 1. From 3 it wraps to 0. A start of 9, past the end, still finds "Banana" at 2.
    for (const Case& c : {Case{-1, u"ap", false, 0}, Case{0, u"ap", false, 1}, Case{1, u"AP", false, 3},
                          Case{3, u"ap", false, 0}, Case{-1, u"apple", true, 0}, Case{0, u"apple", true, 3},
                          Case{-1, u"pear", false, -1}, Case{9, u"b", false, 2}}) {
        int found = c.exact ? model.findExact(c.start, c.text) : model.findPrefix(c.start, c.text);
        EXPECT_EQ(found, c.expected) << c.start;
    }
    EXPECT_EQ(ComboListModel().findPrefix(-1, u""), -1);
}

}  // namespace
}  // namespace vlt::controls
