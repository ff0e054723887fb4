#include "controls/ListViewModel.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace vlt::controls {
namespace {

ListViewItem named(std::u16string text, LPARAM param = 0) {
    ListViewItem item;
    item.text = std::move(text);
    item.param = param;
    return item;
}

std::vector<std::u16string> labels(const ListViewModel& model) {
    std::vector<std::u16string> result;
    for (int i = 0; i < model.count(); ++i) result.push_back(model.item(i).text);
    return result;
}

TEST(ListViewModelTest, AscendingSortIgnoresCaseAndKeepsEqualNamesInInsertionOrder) {
    ListViewModel model;
    model.setSorting(ListViewModel::Sorting::ascending);
    for (auto name : {u"beta", u"Alpha", u"gamma", u"ALPHA", u"Beta2"}) model.insert(named(name), 0);
    EXPECT_EQ(labels(model), (std::vector<std::u16string>{u"Alpha", u"ALPHA", u"beta", u"Beta2", u"gamma"}));
}

TEST(ListViewModelTest, DescendingSortAndUnsortedPlacement) {
    ListViewModel descending;
    descending.setSorting(ListViewModel::Sorting::descending);
    for (auto name : {u"b", u"c", u"a"}) descending.insert(named(name), 0);
    EXPECT_EQ(labels(descending), (std::vector<std::u16string>{u"c", u"b", u"a"}));

    ListViewModel unsorted;
    EXPECT_EQ(unsorted.insert(named(u"x"), 5), 0);   // past the end: appended
    EXPECT_EQ(unsorted.insert(named(u"y"), 0), 0);
    EXPECT_EQ(unsorted.insert(named(u"z"), -3), 0);  // negative: clamped to the front
    EXPECT_EQ(labels(unsorted), (std::vector<std::u16string>{u"z", u"y", u"x"}));
}

TEST(ListViewModelTest, FocusFollowsItsItemAcrossInsertsAndErases) {
    ListViewModel model;
    model.setSorting(ListViewModel::Sorting::ascending);
    model.insert(named(u"m"), 0);
    model.setState(0, LVIS_FOCUSED, LVIS_FOCUSED);
    model.insert(named(u"a"), 0);
    EXPECT_EQ(model.focused(), 1);
    EXPECT_EQ(model.nextItem(-1, LVNI_FOCUSED), 1);
    model.erase(0);
    EXPECT_EQ(model.nextItem(-1, LVNI_FOCUSED), 0);
    model.erase(0);
    EXPECT_EQ(model.nextItem(-1, LVNI_FOCUSED), -1);
}

TEST(ListViewModelTest, FocusAndSingleSelectionMoveReportingEveryChange) {
    ListViewModel model;
    model.setSingleSelection(true);
    for (int i = 0; i < 3; ++i) model.insert(named(u"i"), i);
    model.setState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    auto changes = model.setState(2, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    // Item 0 loses its selection, then its focus, as two changes, as Win32 reports them.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].index, 0);
    EXPECT_EQ(changes[0].newState, UINT(LVIS_FOCUSED));
    EXPECT_EQ(changes[1].index, 0);
    EXPECT_EQ(changes[1].oldState, UINT(LVIS_FOCUSED));
    EXPECT_EQ(changes[1].newState, 0u);
    EXPECT_EQ(changes[2].index, 2);
    EXPECT_EQ(model.nextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(model.nextItem(2, LVNI_SELECTED), -1);
    EXPECT_TRUE(model.setState(2, LVIS_SELECTED, LVIS_SELECTED).empty());
}

TEST(ListViewModelTest, MultipleSelectionKeepsOthersAndAllItemsFormClearsThem) {
    ListViewModel model;
    for (int i = 0; i < 3; ++i) model.insert(named(u"i"), i);
    model.setState(0, LVIS_SELECTED, LVIS_SELECTED);
    model.setState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(model.nextItem(0, LVNI_SELECTED), 1);
    EXPECT_EQ(model.setState(-1, 0, LVIS_SELECTED).size(), 2u);
    EXPECT_EQ(model.nextItem(-1, LVNI_SELECTED), -1);
    // Focus cannot be given to every item at once.
    model.setState(-1, LVIS_FOCUSED, LVIS_FOCUSED);
    EXPECT_EQ(model.focused(), -1);
}

TEST(ListViewModelTest, FindsByWholeOrPartialLabelAndByData) {
    ListViewModel model;
    model.setSorting(ListViewModel::Sorting::ascending);
    for (auto name : {u"NewFolder", u"NewFolder#2", u"clock.bmp"}) model.insert(named(name, name[0]), 0);
    struct Case { int start; const char16_t* text; bool partial; bool wrap; int expected; };
    for (const Case& c : {Case{-1, u"newfolder", false, false, 1}, Case{-1, u"NewFolder#2", false, false, 2},
                          Case{1, u"NewFolder", false, false, -1}, Case{1, u"NewFolder", false, true, 1},
                          Case{-1, u"new", true, false, 1}, Case{-1, u"NewFolder#", true, false, 2},
                          Case{-1, u"missing", false, true, -1}, Case{-5, u"clock.bmp", false, false, 0}})
        EXPECT_EQ(model.findText(c.start, c.text, c.partial, c.wrap), c.expected) << std::string(c.text, c.text + 3);
    EXPECT_EQ(model.findParam(-1, u'c', false), 0);
}

TEST(ListViewModelTest, SubItemsGrowOnDemandAndUnknownOnesReadEmpty) {
    ListViewModel model;
    model.insert(named(u"a.bmp"), 0);
    model.setText(0, 2, u"2002-03-04 05:06:07");
    EXPECT_EQ(model.item(0).subItemText(1), u"");
    EXPECT_EQ(model.item(0).subItemText(2), u"2002-03-04 05:06:07");
    EXPECT_EQ(model.item(0).subItemText(7), u"");
    EXPECT_EQ(model.item(0).subItemText(-1), u"");
}

TEST(ListViewModelTest, LabelEditFollowsItsItemAndEndsWhenItGoes) {
    ListViewModel model;
    model.insert(named(u"b"), 0);
    model.beginEdit(0);
    model.insert(named(u"a"), 0);
    EXPECT_EQ(model.editing(), 1);
    model.erase(1);
    EXPECT_EQ(model.editing(), -1);
}

TEST(ListViewModelTest, OutOfRangeIndexesChangeNothing) {
    ListViewModel model;
    model.insert(named(u"a"), 0);
    EXPECT_FALSE(model.erase(1));
    EXPECT_FALSE(model.erase(-1));
    EXPECT_TRUE(model.setState(3, LVIS_SELECTED, LVIS_SELECTED).empty());
    EXPECT_EQ(model.count(), 1);
}

// Searches go down from the start, or up with LVNI_ABOVE; the focused item is found from any
// start but its own.
TEST(ListViewModelTest, NextItemLooksDownOrUpFromTheStart) {
    ListViewModel model;
    for (int i = 0; i < 5; ++i) model.insert(named(u"i"), i);
    model.setState(1, LVIS_SELECTED, LVIS_SELECTED);
    model.setState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    struct Search {
        int start;
        UINT flags;
        int found;
    };
    const Search searches[] = {
        {4, LVNI_ABOVE | LVNI_SELECTED, 3}, {3, LVNI_ABOVE | LVNI_SELECTED, 1}, {1, LVNI_ABOVE | LVNI_SELECTED, -1},
        {3, LVNI_ABOVE, 2},                 {0, LVNI_ABOVE, -1},                {-1, LVNI_ABOVE, -1},
        {9, LVNI_ABOVE | LVNI_SELECTED, 3}, {1, LVNI_BELOW | LVNI_SELECTED, 3}, {-1, LVNI_SELECTED, 1},
        {4, LVNI_FOCUSED, 3},               {3, LVNI_FOCUSED, -1},              {1, LVNI_ABOVE | LVNI_FOCUSED, 3},
    };
    for (const Search& search : searches)
        EXPECT_EQ(model.nextItem(search.start, search.flags), search.found)
            << "from " << search.start << " flags " << std::hex << search.flags;
}

// The caller's comparison orders the items' data; equal items keep their order, and the focus
// and an edited label stay with their items.
TEST(ListViewModelTest, SortUsesTheCallersComparisonOfTheItemsData) {
    ListViewModel model;
    const std::pair<const char16_t*, LPARAM> items[] = {{u"p", 3}, {u"q", 1}, {u"r", 3}, {u"s", 2}};
    for (const auto& [text, param] : items) model.insert(named(text, param), model.count());
    model.setState(2, LVIS_FOCUSED, LVIS_FOCUSED);
    model.beginEdit(3);
    int calls = 0;
    model.sort([&calls](LPARAM a, LPARAM b) {
        ++calls;
        return int(a - b);
    });
    EXPECT_EQ(labels(model), (std::vector<std::u16string>{u"q", u"s", u"p", u"r"}));
    EXPECT_EQ(model.focused(), 3) << "r";
    EXPECT_EQ(model.editing(), 1) << "s";
    EXPECT_GT(calls, 0);
    model.sort([](LPARAM a, LPARAM b) { return int(b - a); });
    EXPECT_EQ(labels(model), (std::vector<std::u16string>{u"p", u"r", u"s", u"q"}));
}

}  // namespace
}  // namespace vlt::controls
