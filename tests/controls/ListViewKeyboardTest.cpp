// A list view worked by a keyboard user and watched by its parent: refused changes, the
// notices of inserts and deletes, typing a label's start, and how a selection looks without
// the focus.
#include "controls/DialogBench.h"
#include "controls/StylePainter.h"
#include "user/WindowSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::controls::testing {
namespace {

constexpr int listId = 1090;
constexpr int otherId = 1091;

struct ParentAnswers {
    int refusedItem = -1;           // its LVN_ITEMCHANGING is answered TRUE
    LRESULT deleteAllAnswer = FALSE;
    std::vector<std::pair<UINT, int>> heard;  // LVN_ codes with their items
};

ParentAnswers& answers() {
    static ParentAnswers shared;
    return shared;
}

INT_PTR CALLBACK answeringProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        auto* info = reinterpret_cast<NMLISTVIEW*>(lParam);
        UINT code = info->hdr.code;
        if (code == LVN_ITEMCHANGING || code == LVN_ITEMCHANGED || code == LVN_INSERTITEM ||
            code == LVN_DELETEITEM || code == LVN_DELETEALLITEMS)
            answers().heard.push_back({code, info->iItem});
        LRESULT answer = code == LVN_ITEMCHANGING    ? info->iItem == answers().refusedItem
                         : code == LVN_DELETEALLITEMS ? answers().deleteAllAnswer
                                                      : 0;
        SetWindowLongW(dialog, DWL_MSGRESULT, LONG(answer));
        return TRUE;
    }
    return recordingProc(dialog, message, wParam, lParam);
}

class ListViewKeyboardTest : public ::testing::Test {
protected:
    void open(DWORD style, std::initializer_list<const char16_t*> names) {
        answers() = {};
        received().clear();
        onInit() = nullptr;
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 160, 100, u"Files");
        builder.item(WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | WS_TABSTOP | style, 5, 5, 100, 80, listId,
                     u"SysListView32", u"");
        builder.item(WS_TABSTOP | BS_PUSHBUTTON, 110, 5, 40, 14, otherId, u"", u"Other", 0x0080);
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, answeringProc, 0);
        list_ = GetDlgItem(dialog_, listId);
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH;
        column.cx = 120;
        SendMessageW(list_, LVM_INSERTCOLUMNW, 0, LPARAM(&column));
        int index = 0;
        for (const char16_t* name : names) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = index++;
            item.pszText = const_cast<LPWSTR>(name);
            SendMessageW(list_, LVM_INSERTITEMW, 0, LPARAM(&item));
        }
        SetFocus(list_);
        pump();
        answers().heard.clear();
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }
    void choose(int index) {
        LVITEMW item{};
        item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list_, LVM_SETITEMSTATE, WPARAM(index), LPARAM(&item));
    }
    int selected() const { return int(SendMessageW(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); }
    COLORREF rowColor(int index) const {
        RECT rect{};
        rect.left = LVIR_BOUNDS;
        SendMessageW(list_, LVM_GETITEMRECT, WPARAM(index), LPARAM(&rect));
        POINT at{rect.right - 4, (rect.top + rect.bottom) / 2};
        ClientToScreen(list_, &at);
        return screenPixel(at);
    }

    HWND dialog_ = nullptr;
    HWND list_ = nullptr;
};

TEST_F(ListViewKeyboardTest, ARefusedChangeLeavesTheSelectionWhereItWas) {
    open(LVS_SINGLESEL | LVS_SHOWSELALWAYS, {u"one", u"two", u"three"});
    choose(0);
    answers().refusedItem = 1;
    key(VK_DOWN);
    EXPECT_EQ(selected(), 0) << "the parent refused item 1";
    EXPECT_EQ(SendMessageW(list_, LVM_GETITEMSTATE, 1, LVIS_SELECTED), 0);
    answers().refusedItem = -1;
    key(VK_DOWN);
    EXPECT_EQ(selected(), 1);
}

TEST_F(ListViewKeyboardTest, DeletingAllAsksWhetherEachItemIsToBeReported) {
    for (LRESULT answer : {LRESULT(FALSE), LRESULT(TRUE)}) {
        open(0, {u"one", u"two", u"three"});
        answers().deleteAllAnswer = answer;
        SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
        std::vector<std::pair<UINT, int>> expected{{LVN_DELETEALLITEMS, -1}};
        if (!answer) expected.insert(expected.end(), {{LVN_DELETEITEM, 2}, {LVN_DELETEITEM, 1}, {LVN_DELETEITEM, 0}});
        EXPECT_EQ(answers().heard, expected) << "answer " << answer;
        TearDown();
    }
}

// Letters typed together extend one prefix; a letter typed again after a pause steps on.
TEST_F(ListViewKeyboardTest, TypingALabelsStartSelectsTheNextItemItBegins) {
    open(LVS_SINGLESEL, {u"apple", u"Banana", u"blueberry", u"cherry"});
    type(u"b");
    EXPECT_EQ(selected(), 1);
    type(u"l");
    EXPECT_EQ(selected(), 2) << "\"bl\" within the pause";
    passTime(2000);
    type(u"b");
    EXPECT_EQ(selected(), 1) << "a new \"b\" wraps round from blueberry";
    passTime(2000);
    type(u"z");
    EXPECT_EQ(selected(), 1) << "no label starts with z";
}

TEST_F(ListViewKeyboardTest, ASelectionWithoutTheFocusIsDrawnInactiveOrNotAtAll) {
    for (DWORD always : {DWORD(0), DWORD(LVS_SHOWSELALWAYS)}) {
        open(always, {u"one", u"two"});
        choose(1);
        EXPECT_EQ(rowColor(1), StylePainter::highlightColor);
        SetFocus(GetDlgItem(dialog_, otherId));
        EXPECT_EQ(rowColor(1), always ? StylePainter::faceColor : StylePainter::windowColor);
        EXPECT_EQ(rowColor(0), StylePainter::windowColor);
        TearDown();
    }
}

// A tap on the current item edits its label once the double-tap time has passed, unless a key
// or the focus going cancels it first.
TEST_F(ListViewKeyboardTest, AKeyOrTheFocusGoingCancelsThePendingLabelEdit) {
    for (bool byKey : {true, false}) {
        passTime(0);
        open(LVS_SINGLESEL | LVS_EDITLABELS, {u"one", u"two"});
        choose(1);
        RECT rect{};
        rect.left = LVIR_LABEL;
        SendMessageW(list_, LVM_GETITEMRECT, 1, LPARAM(&rect));
        tap(list_, rect.left + 6, rect.top + 4);
        if (byKey) key(VK_DELETE);
        else SetFocus(GetDlgItem(dialog_, otherId));
        user::letTimePass(GetDoubleClickTime() + 100);
        pump();
        EXPECT_EQ(notifyCount(LVN_BEGINLABELEDITW), 0) << (byKey ? "Delete" : "focus moved");
        EXPECT_EQ(SendMessageW(list_, LVM_GETEDITCONTROL, 0, 0), 0);
        TearDown();
    }
}

}  // namespace
}  // namespace vlt::controls::testing
