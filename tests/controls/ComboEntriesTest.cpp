// A combo box's entries as its messages keep them: sorting, placing, selection and searches.
#include "controls/DialogBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::controls::testing {
namespace {

class ComboEntriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 139, 161, u"Entries");
        // Ids 1 and 2 are sorted combos and id 3 keeps entries where they are added.
        builder.item(CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL, 5, 5, 90, 60, 1, u"COMBOBOX", u"")
            .item(CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL, 5, 25, 90, 60, 2, u"COMBOBOX", u"")
            .item(CBS_DROPDOWNLIST | WS_VSCROLL, 5, 45, 90, 60, 3, u"COMBOBOX", u"");
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
        pump();
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }

    HWND sorted() const { return GetDlgItem(dialog_, 1); }
    HWND otherSorted() const { return GetDlgItem(dialog_, 2); }
    HWND unsorted() const { return GetDlgItem(dialog_, 3); }
    // Returns the index the entry landed at, or a negative value if it was refused.
    static int add(HWND combo, const char16_t* text) { return int(SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(text))); }
    static int insert(HWND combo, int index, const char16_t* text) {
        return int(SendMessageW(combo, CB_INSERTSTRING, WPARAM(index), LPARAM(text)));
    }
    static int select(HWND combo, int index) { return int(SendMessageW(combo, CB_SETCURSEL, WPARAM(index), 0)); }
    static int selection(HWND combo) { return int(SendMessageW(combo, CB_GETCURSEL, 0, 0)); }
    // Each entry's text is sized from CB_GETLBTEXTLEN before it is fetched; the count is asked
    // again on each pass.
    static std::vector<std::u16string> entries(HWND combo) {
        std::vector<std::u16string> result;
        for (int i = 0; i < SendMessageW(combo, CB_GETCOUNT, 0, 0); ++i) {
            std::u16string text(size_t(SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(i), 0)), u'\0');
            SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text.data()));
            result.push_back(text);
        }
        return result;
    }

    HWND dialog_ = nullptr;
};

TEST_F(ComboEntriesTest, SortedBoxAddsInOrderButInsertKeepsTheGivenPlace) {
    add(sorted(), u"2");
    add(sorted(), u"10");
    // Sorting compares text, not numbers, so "1" < "10" < "2".
    EXPECT_EQ(add(sorted(), u"1"), 0);
    EXPECT_EQ(entries(sorted()), (std::vector<std::u16string>{u"1", u"10", u"2"}));
    // The path drop-down places its levels explicitly; sorting must not move them.
    HWND levels = otherSorted();
    // Index -1 appends at the end even in a sorted box, so each level keeps its place.
    EXPECT_EQ(insert(levels, -1, u"\\"), 0);
    EXPECT_EQ(insert(levels, -1, u" My Documents"), 1);
    EXPECT_EQ(insert(levels, -1, u"  Clocks"), 2);
    EXPECT_EQ(entries(levels), (std::vector<std::u16string>{u"\\", u" My Documents", u"  Clocks"}));
}

TEST_F(ComboEntriesTest, InsertOutOfRangeIsRefused) {
    // In an empty box only index 0, or -1 for the end, is accepted; 1 and -2 are refused.
    EXPECT_EQ(insert(unsorted(), 1, u"x"), -1);
    EXPECT_EQ(insert(unsorted(), -2, u"x"), -1);
    EXPECT_EQ(insert(unsorted(), 0, u"x"), 0);
}

TEST_F(ComboEntriesTest, SelectionFollowsItsEntryAndInvalidIndexClearsIt) {
    HWND combo = sorted();
    add(combo, u"m");
    EXPECT_EQ(select(combo, 0), 0);
    // "a" sorts before "m" and pushes it to index 1, and the selection moves with "m".
    add(combo, u"a");
    EXPECT_EQ(selection(combo), 1);
    // An out-of-range index answers -1 and clears the selection.
    EXPECT_EQ(select(combo, 5), -1);
    EXPECT_EQ(selection(combo), -1);
    select(combo, 1);
    // Deleting the selected entry leaves nothing selected.
    SendMessageW(combo, CB_DELETESTRING, 1, 0);
    EXPECT_EQ(selection(combo), -1);
}

TEST_F(ComboEntriesTest, ResetEmptiesTheBoxAndSucceeds) {
    HWND combo = unsorted();
    add(combo, u"a");
    select(combo, 0);
    // CB_OKAY is 0, the success answer.
    EXPECT_EQ(SendMessageW(combo, CB_RESETCONTENT, 0, 0), CB_OKAY);
    EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(selection(combo), -1);
}

TEST_F(ComboEntriesTest, SearchesStartAfterTheGivenEntryAndWrap) {
    HWND combo = unsorted();
    // An empty box finds nothing, even for empty text.
    EXPECT_EQ(SendMessageW(combo, CB_FINDSTRING, WPARAM(-1), LPARAM(u"")), -1);
    for (auto text : {u"Apple", u"apricot", u"Banana", u"apple"}) add(combo, text);
    struct Case { int start; const char16_t* text; bool exact; int expected; };
    // Searches ignore case, begin after start and wrap. Start 1 with "AP" skips Banana and finds
    // apple at 3; start 3 wraps round to 0; an exact search for "apple" from 0 finds 3; start 9 is
    // past the end and searches from the top, finding Banana at 2.
    for (const Case& c : {Case{-1, u"ap", false, 0}, Case{0, u"ap", false, 1}, Case{1, u"AP", false, 3},
                          Case{3, u"ap", false, 0}, Case{-1, u"apple", true, 0}, Case{0, u"apple", true, 3},
                          Case{-1, u"pear", false, -1}, Case{9, u"b", false, 2}}) {
        UINT message = c.exact ? CB_FINDSTRINGEXACT : CB_FINDSTRING;
        EXPECT_EQ(SendMessageW(combo, message, WPARAM(c.start), LPARAM(c.text)), c.expected) << c.start;
    }
}

}  // namespace
}  // namespace vlt::controls::testing
