#include "controls/DialogBench.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

constexpr WORD buttonAtom = 0x80;
constexpr WORD editAtom = 0x81;
constexpr WORD staticAtom = 0x82;

enum : WORD { nameEdit = 100, nameLabel, browseButton, lockedButton, applyButton, firstRadio, offRadio, lastRadio, okButton = IDOK };

// Tab stops with a label and a disabled button between them, then a group of radio buttons
// whose middle member is disabled.
class DialogFocusOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        received().clear();
        onInit() = nullptr;
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_VISIBLE, 150, 100, u"Order");
        builder.item(WS_BORDER | WS_TABSTOP | WS_GROUP, 5, 5, 80, 12, nameEdit, {}, u"name", editAtom)
            .item(SS_LEFT | WS_GROUP, 5, 20, 40, 8, nameLabel, {}, u"Label", staticAtom)
            .item(BS_PUSHBUTTON | WS_TABSTOP, 90, 5, 40, 12, browseButton, {}, u"Browse", buttonAtom)
            .item(BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 90, 20, 40, 12, lockedButton, {}, u"Locked", buttonAtom)
            .item(BS_PUSHBUTTON | WS_TABSTOP, 90, 35, 40, 12, applyButton, {}, u"Apply", buttonAtom)
            .item(BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 5, 50, 40, 10, firstRadio, {}, u"One", buttonAtom)
            .item(BS_AUTORADIOBUTTON | WS_DISABLED, 5, 60, 40, 10, offRadio, {}, u"Two", buttonAtom)
            .item(BS_AUTORADIOBUTTON, 5, 70, 40, 10, lastRadio, {}, u"Three", buttonAtom)
            .item(BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 100, 80, 40, 14, okButton, {}, u"OK", buttonAtom);
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
        pump();
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }
    HWND item(int id) const { return GetDlgItem(dialog_, id); }

    HWND dialog_ = nullptr;
};

struct SearchCase {
    int from;
    bool previous;
    int expected;
};

// The search starts at the given control even when it is no tab stop (a label, a disabled
// button), not at the dialog's first or last tab stop.
TEST_F(DialogFocusOrderTest, TabItemSearchStartsAtTheGivenControl) {
    const SearchCase cases[] = {
        {nameLabel, false, browseButton}, {nameLabel, true, nameEdit},   {lockedButton, false, applyButton},
        {lockedButton, true, browseButton}, {okButton, false, nameEdit}, {nameEdit, true, okButton},
        {applyButton, false, firstRadio},
    };
    for (const SearchCase& c : cases) {
        EXPECT_EQ(GetNextDlgTabItem(dialog_, item(c.from), c.previous), item(c.expected))
            << "from " << c.from << (c.previous ? " back" : " on");
    }
}

TEST_F(DialogFocusOrderTest, GroupItemSearchStartsAtTheGivenControlAndStaysInItsGroup) {
    const SearchCase cases[] = {
        {offRadio, false, lastRadio}, {offRadio, true, firstRadio}, {lastRadio, false, firstRadio},
        {firstRadio, true, lastRadio}, {okButton, false, okButton},
    };
    for (const SearchCase& c : cases) {
        EXPECT_EQ(GetNextDlgGroupItem(dialog_, item(c.from), c.previous), item(c.expected))
            << "from " << c.from << (c.previous ? " back" : " on");
    }
}

TEST_F(DialogFocusOrderTest, NextControlMessageMovesTheFocusOnBackOrToAGivenControl) {
    ASSERT_EQ(GetFocus(), item(nameEdit));
    SendMessageW(dialog_, WM_NEXTDLGCTL, 0, FALSE);
    EXPECT_EQ(GetFocus(), item(browseButton));
    SendMessageW(dialog_, WM_NEXTDLGCTL, 1, FALSE);
    EXPECT_EQ(GetFocus(), item(nameEdit));
    SendMessageW(dialog_, WM_NEXTDLGCTL, WPARAM(item(applyButton)), TRUE);
    EXPECT_EQ(GetFocus(), item(applyButton));
    // An edit reached this way has its text selected whole, the caret at its end.
    SendMessageW(dialog_, WM_NEXTDLGCTL, WPARAM(item(nameEdit)), TRUE);
    DWORD from = 0;
    DWORD to = 0;
    SendMessageW(item(nameEdit), EM_GETSEL, WPARAM(&from), LPARAM(&to));
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, 4u);
}

// A dialog procedure that watches WM_NEXTDLGCTL sees the Tab key's moves.
TEST_F(DialogFocusOrderTest, TabAndShiftTabGoThroughTheNextControlMessage) {
    key(VK_TAB);
    key(VK_TAB, true);
    std::vector<WPARAM> moves;
    for (const Received& entry : received())
        if (entry.message == WM_NEXTDLGCTL) moves.push_back(entry.wParam);
    EXPECT_EQ(moves, (std::vector<WPARAM>{0, 1}));
    EXPECT_EQ(GetFocus(), item(nameEdit));
}

}  // namespace
}  // namespace vlt::controls::testing
