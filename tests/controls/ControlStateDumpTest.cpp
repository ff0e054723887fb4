/*
 * Checks the state text that user::windowTreeText puts at the end of each control's line. SetUp
 * builds a dialog holding a check box, a drop-down list, a report list view, tabs, an edit and two
 * push buttons. fill() then checks, selects, focuses, disables and hides them. The tests find each
 * control's line by its " id=N " text and compare what follows " state=". The dialog's own line
 * must have no state at all.
 */
#include "controls/DialogBench.h"
#include "user/WindowSystem.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

// The ids are distinct so that each " id=N " search lands on one control's line.
constexpr int checkId = 10;
constexpr int comboId = 11;
constexpr int listId = 12;
constexpr int tabsId = 13;
constexpr int editId = 14;
constexpr int offId = 15;
constexpr int pushId = 16;

class ControlStateDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // received() and onInit() are statics shared by every test, so each test starts them
        // empty.
        received().clear();
        onInit() = nullptr;
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_VISIBLE, 140, 150, u"State");
        builder.item(BS_AUTOCHECKBOX | WS_TABSTOP, 5, 5, 60, 10, checkId, u"BUTTON", u"Scale")
            .item(CBS_DROPDOWNLIST | WS_TABSTOP, 70, 5, 60, 60, comboId, u"COMBOBOX", u"")
            .item(WS_BORDER | LVS_REPORT | WS_TABSTOP, 5, 20, 130, 50, listId, u"SysListView32", u"")
            .item(0, 5, 75, 130, 30, tabsId, u"SysTabControl32", u"")
            .item(WS_BORDER | WS_TABSTOP, 5, 110, 60, 14, editId, u"EDIT", u"clock.bmp")
            .item(BS_PUSHBUTTON | WS_DISABLED, 70, 110, 30, 14, offId, u"BUTTON", u"Off")
            .item(BS_PUSHBUTTON, 105, 110, 30, 14, pushId, u"BUTTON", u"Push");
        // The dialog is modeless and uses recordingProc; pump handles the messages its creation
        // queued before the test goes on.
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
        pump();
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }

    HWND item(int id) const { return GetDlgItem(dialog_, id); }

    void fill() {
        SendMessageW(item(checkId), BM_SETCHECK, BST_CHECKED, 0);
        for (const char16_t* text : {u"Red", u"Green", u"Blue"}) SendMessageW(item(comboId), CB_ADDSTRING, 0, LPARAM(text));
        SendMessageW(item(comboId), CB_SETCURSEL, 1, 0);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 80;
        column.pszText = const_cast<LPWSTR>(u"Name");
        SendMessageW(item(listId), LVM_INSERTCOLUMNW, 0, LPARAM(&column));
        for (int i = 0; i < 4; ++i) {
            LVITEMW row{};
            row.mask = LVIF_TEXT;
            row.iItem = i;
            row.pszText = const_cast<LPWSTR>(u"row");
            SendMessageW(item(listId), LVM_INSERTITEMW, 0, LPARAM(&row));
        }
        // Item 1 is only selected and item 3 is selected and focused, giving "selected=1,3
        // focused-item=3" in the dump.
        setItemState(1, LVIS_SELECTED);
        setItemState(3, LVIS_SELECTED | LVIS_FOCUSED);
        const char16_t* tabs[] = {u"Clock", u"Colors"};
        for (int i = 0; i < 2; ++i) {
            TCITEMW tab{};
            tab.mask = TCIF_TEXT;
            tab.pszText = const_cast<LPWSTR>(tabs[i]);
            SendMessageW(item(tabsId), TCM_INSERTITEMW, WPARAM(i), LPARAM(&tab));
        }
        // Selects the second of two tabs, which the dump writes as index/count, "selected=1/2".
        SendMessageW(item(tabsId), TCM_SETCURSEL, 1, 0);
        // The hidden push button and the focused edit supply the "hidden" and "focused" states.
        ShowWindow(item(pushId), SW_HIDE);
        SetFocus(item(editId));
    }

    void setItemState(int index, UINT state) {
        LVITEMW row{};
        row.state = state;
        // stateMask equals state, so only the named bits are set and the others are left alone.
        row.stateMask = state;
        SendMessageW(item(listId), LVM_SETITEMSTATE, WPARAM(index), LPARAM(&row));
    }

    // The spaces on both sides keep one id from matching a longer id that begins with the same
    // digits.
    std::string lineOf(int id) const { return lineWith(" id=" + std::to_string(id) + " "); }
    // The dump's line holding `part`, from its class on; the whole dump when there is none.
    std::string lineWith(const std::string& part) const {
        std::string dump = user::windowTreeText();
        size_t at = dump.find(part);
        if (at == std::string::npos) return dump;
        // The nearest "class=" before the match starts that window's line, so the result runs from
        // the class field to the newline.
        size_t start = dump.rfind("class=", at);
        return dump.substr(start, dump.find('\n', at) - start);
    }

    HWND dialog_ = nullptr;
};

TEST_F(ControlStateDumpTest, ListsEachControlsStateAfterItsScreenRectangle) {
    fill();
    RECT rect;
    GetWindowRect(item(checkId), &rect);
    // The rectangle and style are read from the live window because both depend on layout; only
    // the state part is fixed.
    char expectedCheck[160];
    snprintf(expectedCheck, sizeof expectedCheck,
             "class=\"BUTTON\" id=%d text=\"Scale\" rect=%ld,%ld,%ld,%ld style=0x%08x visible=1 state=\"checked\"", checkId,
             long(rect.left), long(rect.top), long(rect.right), long(rect.bottom),
             unsigned(GetWindowLongW(item(checkId), GWL_STYLE)));
    EXPECT_EQ(lineOf(checkId), expectedCheck);

    struct Case {
        int id;
        const char* state;
    };
    const Case cases[] = {
        {comboId, " state=\"selected=1/3\""},
        {listId, " state=\"report items=4 selected=1,3 focused-item=3\""},
        {tabsId, " state=\"selected=1/2\""},
        {editId, " state=\"focused\""},
        {offId, " state=\"disabled\""},
        {pushId, " state=\"hidden\""},
    };
    for (const Case& c : cases) {
        std::string line = lineOf(c.id);
        // Compares everything from " state=" to the end, so each state must be the last field on
        // its line.
        EXPECT_EQ(line.substr(line.find(" state=")), c.state) << line;
    }
}

TEST_F(ControlStateDumpTest, ShowsAnEmptyListAndAnUncheckedBoxAndLeavesTheDialogWithoutState) {
    // Switching the type bits to LVS_LIST with no items gives "list items=0", "selected=-" and
    // "focused-item=-1".
    SetWindowLongW(item(listId), GWL_STYLE, (GetWindowLongW(item(listId), GWL_STYLE) & ~LVS_TYPEMASK) | LVS_LIST);
    std::string list = lineOf(listId);
    EXPECT_NE(list.find(" state=\"list items=0 selected=- focused-item=-1\""), std::string::npos) << list;
    std::string check = lineOf(checkId);
    EXPECT_NE(check.find(" state=\"unchecked"), std::string::npos) << check;
    // The dialog has no id in its template, so its line is found by its title.
    std::string dialogLine = lineWith(" text=\"State\" ");
    EXPECT_EQ(dialogLine.find("state="), std::string::npos) << dialogLine;
}

}  // namespace
}  // namespace vlt::controls::testing
