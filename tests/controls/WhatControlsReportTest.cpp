/*
 * Builds a dialog from an in-memory template with six controls, then runs a table of actions
 * against it and counts the command or notify messages each action produces. Each case clears the
 * record, acts, pumps the queue and compares one count. The cases share one dialog and its list
 * view, so their order matters: the later list cases depend on the items that earlier cases
 * inserted or deleted.
 */
#include "controls/DialogBench.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

// These ids name the controls both in the template and in the counts, so they must stay distinct
// for each count to belong to one control.
constexpr int dropDown = 10;
constexpr int multiline = 11;
constexpr int singleLine = 12;
constexpr int ownerDrawn = 13;
constexpr int push = 14;
constexpr int list = 15;

HWND makeDialog() {
    // Clears the record and the onInit hook before creation, so nothing left by an earlier dialog
    // reaches this one.
    received().clear();
    onInit() = nullptr;
    // Positions and sizes are in dialog units; the combo's height of 50 covers its dropped list,
    // not its edit field.
    TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 160, 140, u"Reports");
    builder.item(CBS_DROPDOWN | WS_TABSTOP, 5, 5, 60, 50, dropDown, u"COMBOBOX", u"")
        .item(ES_MULTILINE | WS_BORDER | WS_TABSTOP, 5, 22, 60, 14, multiline, u"EDIT", u"")
        .item(WS_BORDER | WS_TABSTOP, 5, 40, 60, 12, singleLine, u"EDIT", u"")
        .item(BS_OWNERDRAW | WS_TABSTOP, 80, 5, 30, 14, ownerDrawn, u"BUTTON", u"N")
        .item(BS_PUSHBUTTON | WS_TABSTOP, 80, 22, 30, 14, push, u"BUTTON", u"Go")
        .item(LVS_LIST | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, 5, 60, 140, 70, list, WC_LISTVIEWW, u"");
    // The dialog is modeless, so the test keeps control and drives it with pump, while
    // recordingProc receives the messages.
    HWND dialog = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
    pump();
    // The second clear drops the traffic from creation and initialisation, so every case counts
    // from zero.
    received().clear();
    return dialog;
}

// iItem 100 is past the end, and a list view inserts such an item at the end, so successive calls
// append: a then b land at indices 0 and 1.
void insertItem(HWND listView, const char16_t* text) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = 100;
    item.pszText = const_cast<LPWSTR>(text);
    SendMessageW(listView, LVM_INSERTITEMW, 0, LPARAM(&item));
}

// Text a program sets is not an edit: a drop-down combo's field and a multiline edit report
// nothing, a single-line edit reports the change. Win32's owner-drawn buttons report a double
// tap as such, push buttons take it as a second click. A list view reports every item it
// gains and loses, and asks before an item's state changes.
TEST(WhatControlsReportTest, ProgramChangesDoubleTapsAndListItemsAreReportedAsWin32Does) {
    HWND dialog = makeDialog();
    HWND listView = GetDlgItem(dialog, list);
    struct Case {
        const char* what;
        std::function<void()> act;
        int id;
        UINT code;
        int count;
        // When set, the count is taken by notify code alone, because list view notices come as
        // WM_NOTIFY and not WM_COMMAND. The last case counts LVN_DELETEITEM, which a list view
        // sends for each item only when LVN_DELETEALLITEMS is not answered with TRUE; here that is
        // the one item c.
        bool notify = false;
    };
    // The owner-drawn pair is listed twice so that each code is counted on a run of its own, and
    // each run taps twice afresh.
    const Case cases[] = {
        {"combo field set", [&] { SetDlgItemTextW(dialog, dropDown, u"7"); }, dropDown, CBN_EDITCHANGE, 0},
        {"combo field set", [&] { SetDlgItemTextW(dialog, dropDown, u"8"); }, dropDown, CBN_EDITUPDATE, 0},
        {"combo entry chosen",
         [&] {
             SendDlgItemMessageW(dialog, dropDown, CB_ADDSTRING, 0, LPARAM(u"1"));
             // Selecting index 0 copies its text into the field, yet no CBN_EDITCHANGE is
             // expected, because a selection made by the program is not an edit.
             SendDlgItemMessageW(dialog, dropDown, CB_SETCURSEL, 0, 0);
         },
         dropDown, CBN_EDITCHANGE, 0},
        {"multiline edit set", [&] { SetDlgItemTextW(dialog, multiline, u"x"); }, multiline, EN_CHANGE, 0},
        {"single-line edit set", [&] { SetDlgItemTextW(dialog, singleLine, u"x"); }, singleLine, EN_CHANGE, 1},
        {"owner-drawn double tap", [&] { tap(GetDlgItem(dialog, ownerDrawn)); tap(GetDlgItem(dialog, ownerDrawn)); },
         ownerDrawn, BN_DOUBLECLICKED, 1},
        {"owner-drawn double tap", [&] { tap(GetDlgItem(dialog, ownerDrawn)); tap(GetDlgItem(dialog, ownerDrawn)); },
         ownerDrawn, BN_CLICKED, 1},
        {"push button double tap", [&] { tap(GetDlgItem(dialog, push)); tap(GetDlgItem(dialog, push)); }, push,
         BN_CLICKED, 2},
        {"items inserted", [&] { insertItem(listView, u"a"); insertItem(listView, u"b"); }, list, LVN_INSERTITEM, 2, true},
        {"item selected",
         [&] {
             LVITEMW state{};
             // stateMask limits the change to the selected bit; index 1 is b, the second item the
             // case before inserted.
             state.stateMask = state.state = LVIS_SELECTED;
             SendMessageW(listView, LVM_SETITEMSTATE, 1, LPARAM(&state));
         },
         list, LVN_ITEMCHANGING, 1, true},
        {"item deleted", [&] { SendMessageW(listView, LVM_DELETEITEM, 0, 0); }, list, LVN_DELETEITEM, 1, true},
        {"all deleted", [&] { SendMessageW(listView, LVM_DELETEALLITEMS, 0, 0); }, list, LVN_DELETEALLITEMS, 1, true},
        {"all deleted, each item told", [&] { insertItem(listView, u"c"); SendMessageW(listView, LVM_DELETEALLITEMS, 0, 0); },
         list, LVN_DELETEITEM, 1, true},
    };
    for (const Case& c : cases) {
        // Clearing here makes the count cover this action only.
        received().clear();
        c.act();
        // Delivers whatever the action left queued before the count is read.
        pump();
        // Two pairs of cases share a name, so a failure in those is told apart only by its
        // expected code.
        EXPECT_EQ(c.notify ? notifyCount(c.code) : commandCount(c.id, c.code), c.count) << c.what;
    }
    // The pump after destruction lets the dialog's last messages be handled before the test ends.
    DestroyWindow(dialog);
    pump();
}

}  // namespace
}  // namespace vlt::controls::testing
