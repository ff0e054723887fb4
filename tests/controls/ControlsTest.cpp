/*
 * Drives a dialog's sorted drop-down combo, its sorted single-selection list view with label
 * editing, and an owner-drawn button. Input comes from taps, keys and virtual time. Each test
 * checks both the controls' own state and what recordingProc logged. The helpers insert items,
 * read labels and find a screen point inside an item. tapItem waits past the double-tap time so
 * that two tapItem calls count as separate taps.
 */
#include "controls/DialogBench.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        received().clear();
        onInit() = nullptr;
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 139, 161, u"File");
        builder.item(CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 5, 5, 90, 60, 1088, u"COMBOBOX", u"")
            .item(WS_BORDER | LVS_LIST | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SORTASCENDING | LVS_EDITLABELS | WS_TABSTOP,
                  5, 45, 130, 100, 1089, u"SysListView32", u"List1")
            .item(BS_OWNERDRAW | WS_TABSTOP, 105, 5, 10, 10, 1003, u"BUTTON", u"up");
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
        pump();
        // The ids 1088 and 1089 match the template items above.
        combo_ = GetDlgItem(dialog_, 1088);
        list_ = GetDlgItem(dialog_, 1089);
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }

    void addItems(std::initializer_list<const char16_t*> names) {
        for (const char16_t* name : names) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            // Every item goes in at index 0, and LVS_SORTASCENDING then places it by its text. For
            // example, "b.bmp", "a.bmp", "c.bmp" end up with "a.bmp" at 0.
            item.iItem = 0;
            item.pszText = const_cast<LPWSTR>(name);
            SendMessageW(list_, LVM_INSERTITEMW, 0, LPARAM(&item));
        }
        pump();
    }

    std::u16string itemText(int index) {
        WCHAR text[64] = {};
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = index;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(list_, LVM_GETITEMW, 0, LPARAM(&item));
        // The label is read into a fixed 64-character buffer.
        return text;
    }

    POINT itemPoint(int index) {
        RECT rect{};
        SendMessageW(list_, LVM_GETITEMRECT, WPARAM(index), LPARAM(&rect));
        // The point lies 24 pixels right of the item's left edge at half its height. It is
        // converted to screen coordinates because tapAt takes screen points.
        POINT at{rect.left + 24, (rect.top + rect.bottom) / 2};
        ClientToScreen(list_, &at);
        return at;
    }

    void tapItem(int index) {
        tapAt(itemPoint(index));
        pump();
        passTime(1000);  // the next tap is a tap of its own, not the second of a double tap
        pump();
    }

    HWND dialog_ = nullptr;
    HWND combo_ = nullptr;
    HWND list_ = nullptr;
};

TEST_F(ControlsTest, DropDownListOpensAsAPopupAndATapPicksAnEntry) {
    // CBS_SORT orders the entries "0", "1", "2", so index 2 holds "2".
    for (const char16_t* text : {u"2", u"0", u"1"}) SendMessageW(combo_, CB_ADDSTRING, 0, LPARAM(text));
    EXPECT_EQ(SendMessageW(combo_, CB_GETCOUNT, 0, 0), 3);
    tap(combo_, 100, 6);
    // The open popup holds the mouse capture, which is how the test finds it.
    HWND popup = GetCapture();
    ASSERT_TRUE(popup);
    RECT popupRect;
    RECT comboRect;
    GetWindowRect(popup, &popupRect);
    GetWindowRect(combo_, &comboRect);
    EXPECT_EQ(popupRect.top, comboRect.bottom);
    // Three pixels above the popup's bottom edge lies in its last row, which is sorted index 2.
    tapAt({popupRect.left + 10, popupRect.bottom - 3});  // the last of the three rows
    pump();
    EXPECT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(commandCount(1088, CBN_SELCHANGE), 1);
    WCHAR text[8];
    SendMessageW(combo_, CB_GETLBTEXT, 2, LPARAM(text));
    EXPECT_EQ(std::u16string(text), u"2");
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(ControlsTest, TapOutsideTheDropDownClosesItWithoutAChange) {
    SendMessageW(combo_, CB_ADDSTRING, 0, LPARAM(u"only"));
    tap(combo_, 100, 6);
    ASSERT_TRUE(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0));
    // Screen point 1,1 is outside both the combo and its popup.
    tapAt({1, 1});
    pump();
    EXPECT_FALSE(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), -1);
    EXPECT_EQ(commandCount(1088, CBN_SELCHANGE), 0);
}

TEST_F(ControlsTest, TapSelectsAndFocusesAnItemAndTellsTheDialog) {
    addItems({u"b.bmp", u"a.bmp", u"c.bmp"});
    EXPECT_EQ(itemText(0), u"a.bmp");
    // After sorting, index 1 is "b.bmp".
    tapItem(1);
    EXPECT_EQ(SendMessageW(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED), 1);
    EXPECT_EQ(notifyCount(NM_CLICK), 1);
    // A single tap can report several item changes, such as selection and focus, so only a lower
    // bound is checked.
    EXPECT_GE(notifyCount(LVN_ITEMCHANGED), 1);
    tapItem(2);
    EXPECT_EQ(SendMessageW(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), 2);
    EXPECT_EQ(SendMessageW(list_, LVM_GETSELECTEDCOUNT, 0, 0), 1);
}

TEST_F(ControlsTest, TappingTheSelectedLabelEditsItAndEnterCommits) {
    addItems({u"old.bmp"});
    tapItem(0);
    // The first tap only selects; a second, separate tap on the already selected label starts the
    // edit.
    EXPECT_EQ(notifyCount(LVN_BEGINLABELEDITW), 0);
    tapItem(0);
    ASSERT_EQ(notifyCount(LVN_BEGINLABELEDITW), 1);
    HWND edit = HWND(SendMessageW(list_, LVM_GETEDITCONTROL, 0, 0));
    ASSERT_TRUE(edit);
    type(u"new.bmp");
    key(VK_DELETE);  // edits the text only; the dialog sees no key
    key(VK_RETURN);
    ASSERT_EQ(notifyCount(LVN_ENDLABELEDITW), 1);
    EXPECT_EQ(received().back().text, u"new.bmp");
    EXPECT_EQ(commandCount(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(itemText(0), u"old.bmp");  // the dialog answered 0: the list keeps the old label
}

TEST_F(ControlsTest, LabelEditWaitsOutTheDoubleTapTime) {
    addItems({u"old.bmp"});
    tapItem(0);
    tapAt(itemPoint(0));
    pump();
    // Nothing starts until the double-tap time has passed since the second tap. At 50 ms short
    // there is no edit, and 50 ms past the time the edit begins.
    passTime(GetDoubleClickTime() - 50);
    pump();
    EXPECT_EQ(notifyCount(LVN_BEGINLABELEDITW), 0);
    passTime(100);
    pump();
    EXPECT_EQ(notifyCount(LVN_BEGINLABELEDITW), 1);
}

TEST_F(ControlsTest, DoubleTapOnTheSelectedItemNotifiesAndEditsNothing) {
    addItems({u"old.bmp"});
    tapItem(0);
    // Two taps with no pump between them arrive as a double tap. Even after 1000 ms, it yields
    // NM_DBLCLK and no edit.
    for (int tap = 0; tap < 2; ++tap) tapAt(itemPoint(0));
    pump();
    passTime(1000);
    pump();
    EXPECT_EQ(notifyCount(NM_DBLCLK), 1);
    EXPECT_EQ(notifyCount(LVN_BEGINLABELEDITW), 0);
    EXPECT_FALSE(SendMessageW(list_, LVM_GETEDITCONTROL, 0, 0));
}

TEST_F(ControlsTest, EscapeCancelsALabelEditWithANullText) {
    addItems({u"old.bmp"});
    // LVM_EDITLABELW opens the edit directly, with no taps or waiting.
    SendMessageW(list_, LVM_EDITLABELW, 0, 0);
    pump();
    type(u"x");
    key(VK_ESCAPE);
    ASSERT_EQ(notifyCount(LVN_ENDLABELEDITW), 1);
    // Escape ends the edit with a null pszText, which recordingProc records as nullText.
    EXPECT_TRUE(received().back().nullText);
    EXPECT_EQ(commandCount(IDCANCEL, BN_CLICKED), 0);
}

TEST_F(ControlsTest, ViewTypeSwitchesAtRunTimeThroughTheStyle) {
    addItems({u"a", u"b", u"c"});
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.cx = 120;
    column.pszText = const_cast<LPWSTR>(u"Name");
    SendMessageW(list_, LVM_INSERTCOLUMNW, 0, LPARAM(&column));
    RECT inList{};
    SendMessageW(list_, LVM_GETITEMRECT, 1, LPARAM(&inList));
    pump();
    RECT listRect;
    GetWindowRect(list_, &listRect);
    POINT headerSpot{listRect.left + 4, listRect.top + 4};
    // The corner is sampled before the switch so that drawing the header can be seen as a change.
    COLORREF beforeSwitch = screenPixel(headerSpot);
    SetWindowLongW(list_, GWL_STYLE, (GetWindowLongW(list_, GWL_STYLE) & ~LVS_TYPEMASK) | LVS_REPORT);
    RECT inReport{};
    SendMessageW(list_, LVM_GETITEMRECT, 1, LPARAM(&inReport));
    EXPECT_GT(inReport.top, inList.top);  // below the column header now
    pump();  // WM_STYLECHANGED alone must bring the header to the screen
    EXPECT_NE(screenPixel(headerSpot), beforeSwitch);
}

TEST_F(ControlsTest, ItemRectAnswersEachPartInBothViews) {
    // A 16-pixel small image list makes the icon part at least 16 wide in both views.
    SendMessageW(list_, LVM_SETIMAGELIST, LVSIL_SMALL, LPARAM(ImageList_Create(16, 16, ILC_COLOR, 1, 0)));
    addItems({u"a", u"a much longer name"});
    for (int width : {70, 40}) {
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH;
        column.cx = width;
        // Index 9 is past the end, so each column is appended: 70 then 40, making a 110-pixel
        // report row.
        SendMessageW(list_, LVM_INSERTCOLUMNW, 9, LPARAM(&column));
    }
    LVITEMW selected{};
    selected.state = selected.stateMask = LVIS_SELECTED;
    SendMessageW(list_, LVM_SETITEMSTATE, 0, LPARAM(&selected));
    SetFocus(list_);  // the selection in the active colour
    auto part = [this](int item, int code) {
        // LVM_GETITEMRECT takes the part code in the rectangle's left field.
        RECT rect{code, 0, 0, 0};
        EXPECT_TRUE(SendMessageW(list_, LVM_GETITEMRECT, WPARAM(item), LPARAM(&rect))) << code;
        return rect;
    };
    for (DWORD view : {DWORD(LVS_LIST), DWORD(LVS_REPORT)}) {
        SetWindowLongW(list_, GWL_STYLE, (GetWindowLongW(list_, GWL_STYLE) & ~LVS_TYPEMASK) | view);
        const char* name = view == LVS_LIST ? "list" : "report";
        RECT bounds = part(0, LVIR_BOUNDS), icon = part(0, LVIR_ICON), label = part(0, LVIR_LABEL);
        RECT selectBounds = part(0, LVIR_SELECTBOUNDS);
        for (const RECT& r : {icon, label, selectBounds}) {
            EXPECT_EQ(r.top, bounds.top) << name;
            EXPECT_EQ(r.bottom, bounds.bottom) << name;
        }
        EXPECT_EQ(icon.left, bounds.left) << name;
        EXPECT_GE(icon.right - icon.left, 16) << name;
        EXPECT_EQ(label.left, icon.right) << name;
        EXPECT_EQ(selectBounds.left, icon.left) << name;
        EXPECT_EQ(selectBounds.right, label.right) << name;
        if (view == LVS_REPORT) {
            EXPECT_EQ(bounds.right - bounds.left, 110) << "the row spans its columns";
            EXPECT_EQ(label.right, bounds.left + 70) << "the label fills the first column";
        } else {
            EXPECT_LT(label.right, bounds.right) << "a short label is as wide as its text";
            RECT longer = part(1, LVIR_LABEL);
            EXPECT_GT(longer.right - longer.left, label.right - label.left);
            EXPECT_EQ(part(1, LVIR_BOUNDS).right - part(1, LVIR_BOUNDS).left, bounds.right - bounds.left)
                << "every item of a list column is as wide";
        }
        // The selection is drawn over exactly the label.
        POINT inside{label.right - 2, (label.top + label.bottom) / 2};
        // A point just right of the label must show the list's white background, not the selection
        // colour.
        POINT beyond{label.right + 1, inside.y};
        ClientToScreen(list_, &inside);
        ClientToScreen(list_, &beyond);
        EXPECT_EQ(screenPixel(inside), RGB(0, 0, 128)) << name;
        EXPECT_EQ(screenPixel(beyond), RGB(255, 255, 255)) << name;
    }
    RECT unknown{7, 0, 0, 0};
    // 7 is not a part code the list view answers, so the message fails.
    EXPECT_FALSE(SendMessageW(list_, LVM_GETITEMRECT, 0, LPARAM(&unknown)));
}

TEST_F(ControlsTest, KeysReachTheDialogAsLvnKeydownAndMoveTheFocus) {
    addItems({u"a", u"b"});
    tapItem(0);
    key(VK_DOWN);
    // The arrow key reaches the dialog as LVN_KEYDOWN and also moves the focus from item 0 to item
    // 1.
    EXPECT_EQ(notifyCount(LVN_KEYDOWN), 1);
    EXPECT_EQ(SendMessageW(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED), 1);
}

TEST_F(ControlsTest, OwnerDrawnButtonAsksTheDialogToDrawIt) {
    InvalidateRect(GetDlgItem(dialog_, 1003), nullptr, TRUE);
    pump();
    int drawn = 0;
    // For WM_DRAWITEM, wParam carries the control id, so only the button's requests are counted.
    for (const Received& entry : received()) drawn += entry.message == WM_DRAWITEM && entry.wParam == 1003;
    EXPECT_GE(drawn, 1);
}

TEST_F(ControlsTest, ImageListsCopyIconsAndSurviveADoubleDestroy) {
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR, 16, 0);
    ASSERT_TRUE(images);
    SendMessageW(list_, LVM_SETIMAGELIST, LVSIL_SMALL, LPARAM(images));
    EXPECT_TRUE(ImageList_Destroy(images));
    // The second destroy of the same handle reports failure.
    EXPECT_FALSE(ImageList_Destroy(images));
    DestroyWindow(dialog_);  // the list view lets go of the list its maker destroyed already
    // The destroyed handle is refused, so adding an icon returns -1.
    EXPECT_EQ(ImageList_ReplaceIcon(images, -1, nullptr), -1);
}

}  // namespace
}  // namespace vlt::controls::testing
