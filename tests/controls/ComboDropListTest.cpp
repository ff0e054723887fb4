// The combo box's dropped list: its page keys and its scroll bar, worked by keys and the pen.
#include "controls/DialogBench.h"
#include "support/DeviceInput.h"

#include <gtest/gtest.h>

#include <string>

namespace vlt::controls::testing {
namespace {

// The id of the dialog's only control.
constexpr int comboId = 1088;
// The entries run from "entry a" to "entry t", more than two pages, which the page test asserts.
constexpr int entryCount = 20;

class ComboDropListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorded messages and the init hook are shared state, so they are cleared before the
        // dialog is built.
        received().clear();
        onInit() = nullptr;
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 139, 161, u"Levels");
        builder.item(CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 5, 5, 90, 60, comboId, u"COMBOBOX", u"");
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
        combo_ = GetDlgItem(dialog_, comboId);
        for (int index = 0; index < entryCount; ++index) {
            // Entry index i is named with the letter i places after 'a'.
            std::u16string name = u"entry " + std::u16string(1, char16_t(u'a' + index));
            SendMessageW(combo_, CB_ADDSTRING, 0, LPARAM(name.c_str()));
        }
        pump();
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }

    HWND drop() {
        // The tap drops the list. While the list is open it captures the pen, so GetCapture finds
        // it.
        tap(combo_, 100, 6);
        HWND list = GetCapture();
        EXPECT_TRUE(list) << "the list holds the pen while it is down";
        return list;
    }
    // Rows wholly visible in the list, in the combo's font, inside the list's one-pixel frame.
    int visibleRows(HWND list) const {
        TEXTMETRICW metrics = fontMetricsOf(combo_);
        RECT client;
        GetClientRect(list, &client);
        // A row is the font height, at least 8, plus 2 pixels; 2 pixels of frame come off the
        // height. A 62-pixel client with 13-pixel text holds 60 / 15 = 4 rows.
        return (client.bottom - 2) / (std::max<int>(metrics.tmHeight, 8) + 2);
    }
    POINT inList(HWND list, int x, int y) const {
        POINT at{x, y};
        ClientToScreen(list, &at);
        return at;
    }
    // The middle of the bar's column, `y` pixels from the list's top.
    POINT onBar(HWND list, int y) const {
        RECT client;
        GetClientRect(list, &client);
        // Half a scroll bar's width in from the right edge, which lands in the middle of the bar's
        // column.
        return inList(list, client.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2, y);
    }
    void tapFirstRow(HWND list) {
        // (10, 4) lies in the top visible row, so the entry this picks shows how far the list has
        // scrolled.
        tapAt(inList(list, 10, 4));
        pump();
    }
    int chosen() const { return int(SendMessageW(combo_, CB_GETCURSEL, 0, 0)); }

    HWND dialog_ = nullptr;
    HWND combo_ = nullptr;
};

// A page is the rows wholly visible, as in a list box or a list view.
TEST_F(ComboDropListTest, PageKeysMoveByTheRowsWhollyVisible) {
    // The count starts from entry 0.
    SendMessageW(combo_, CB_SETCURSEL, 0, 0);
    HWND list = drop();
    ASSERT_TRUE(list);
    const int page = visibleRows(list);
    ASSERT_GT(page, 1);
    ASSERT_LT(2 * page, entryCount);
    // With 4 rows to a page, the highlight goes 0, 4, 8 and back to 4, and Enter picks 4.
    key(VK_NEXT);
    key(VK_NEXT);
    key(VK_PRIOR);
    key(VK_RETURN);
    EXPECT_EQ(chosen(), page);
}

TEST_F(ComboDropListTest, ArrowsScrollTheListAndKeepItOpen) {
    HWND list = drop();
    ASSERT_TRUE(list);
    RECT client;
    GetClientRect(list, &client);
    const int arrow = GetSystemMetrics(SM_CXVSCROLL) / 2;
    // Half an arrow above the bottom of the bar, inside the down arrow.
    tapAt(onBar(list, client.bottom - 1 - arrow));
    pump();
    ASSERT_TRUE(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0)) << "lifting the pen on the bar picked an entry";
    // No entry has been chosen yet, so the arrow tap picked nothing.
    EXPECT_EQ(chosen(), -1);
    tapFirstRow(list);
    // After one scroll, the top row shows entry 1.
    EXPECT_EQ(chosen(), 1) << "one tap on the down arrow scrolls one entry";
}

TEST_F(ComboDropListTest, TheThumbFollowsThePen) {
    HWND list = drop();
    ASSERT_TRUE(list);
    const int rows = visibleRows(list);
    RECT client;
    GetClientRect(list, &client);
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);
    using Kind = display::DeviceEvent::Kind;
    // The pen goes down one arrow length plus 3 pixels from the top, where the thumb sits while
    // the list shows its first row.
    test::pen(Kind::PenDown, onBar(list, 1 + arrow + 2));
    test::pen(Kind::PenMove, onBar(list, client.bottom / 2));
    test::pen(Kind::PenMove, onBar(list, client.bottom - 1));
    test::pen(Kind::PenUp, onBar(list, client.bottom - 1));
    pump();
    ASSERT_TRUE(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0));
    tapFirstRow(list);
    // The last page starts at entryCount - rows: 20 - 4 = 16 for 4 rows.
    EXPECT_EQ(chosen(), entryCount - rows) << "the thumb dragged to the end shows the last page";
}

}  // namespace
}  // namespace vlt::controls::testing
