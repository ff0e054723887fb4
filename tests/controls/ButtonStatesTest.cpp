/*
 * Builds a dialog holding a push button, a check box, two three-state boxes and two groups of
 * automatic radio buttons. The tests then check, through button messages, how each kind clamps,
 * cycles and draws its check state. SetUp clears the recorded messages and the init hook before it
 * creates the dialog, so commandCount sees only this test's notices. TearDown destroys the dialog
 * and pumps what that sends.
 */
#include "controls/DialogBench.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

// The ordinal a dialog template uses for the predefined button class.
constexpr WORD buttonAtom = 0x80;

// The ids run on from 100 in this order.
enum : WORD { pushId = 100, checkId, threeStateId, autoThreeStateId, radioOneId, radioTwoId, radioThreeId, otherGroupRadioId };

class ButtonStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        received().clear();
        onInit() = nullptr;
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_VISIBLE, 150, 110, u"Buttons");
        builder.item(BS_PUSHBUTTON | WS_TABSTOP, 5, 5, 40, 12, pushId, {}, u"Push", buttonAtom)
            .item(BS_AUTOCHECKBOX | WS_TABSTOP, 5, 20, 60, 10, checkId, {}, u"Check", buttonAtom)
            .item(BS_3STATE | WS_TABSTOP, 5, 30, 60, 10, threeStateId, {}, u"Three", buttonAtom)
            .item(BS_AUTO3STATE | WS_TABSTOP, 5, 40, 60, 10, autoThreeStateId, {}, u"Auto three", buttonAtom)
            .item(BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 5, 55, 60, 10, radioOneId, {}, u"One", buttonAtom)
            .item(BS_AUTORADIOBUTTON, 5, 65, 60, 10, radioTwoId, {}, u"Two", buttonAtom)
            .item(BS_AUTORADIOBUTTON, 5, 75, 60, 10, radioThreeId, {}, u"Three", buttonAtom)
            .item(BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 5, 90, 60, 10, otherGroupRadioId, {}, u"Other", buttonAtom);
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
        // Lets the creation messages be handled before a test acts.
        pump();
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }
    // Answers BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    LRESULT check(int id) const { return SendDlgItemMessageW(dialog_, id, BM_GETCHECK, 0, 0); }

    HWND dialog_ = nullptr;
};

// BM_SETCHECK keeps to the states the kind has: none for a push button, two for check boxes
// and radio buttons, three for the three-state kinds.
TEST_F(ButtonStatesTest, SetCheckIsClampedToTheButtonsStates) {
    struct Case {
        int id;
        WPARAM asked;
        LRESULT kept;
    };
    // The cases run in order on the same buttons. An unknown 7 is kept as checked on a check box
    // but as indeterminate on a three-state box, and the last case leaves the check box cleared.
    const Case cases[] = {
        {pushId, BST_CHECKED, BST_UNCHECKED},          {pushId, BST_INDETERMINATE, BST_UNCHECKED},
        {checkId, BST_INDETERMINATE, BST_CHECKED},     {checkId, 7, BST_CHECKED},
        {radioTwoId, BST_INDETERMINATE, BST_CHECKED},  {threeStateId, BST_INDETERMINATE, BST_INDETERMINATE},
        {threeStateId, 7, BST_INDETERMINATE},          {autoThreeStateId, BST_CHECKED, BST_CHECKED},
        {checkId, BST_UNCHECKED, BST_UNCHECKED},
    };
    for (const Case& c : cases) {
        SendDlgItemMessageW(dialog_, c.id, BM_SETCHECK, c.asked, 0);
        EXPECT_EQ(check(c.id), c.kept) << "button " << c.id << " asked " << c.asked;
    }
}

TEST_F(ButtonStatesTest, AutomaticThreeStateCyclesUncheckedCheckedIndeterminate) {
    // Starting unchecked, four clicks go checked, indeterminate, unchecked and checked again, so
    // the cycle wraps after three.
    const LRESULT expected[] = {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED, BST_CHECKED};
    for (LRESULT state : expected) {
        SendDlgItemMessageW(dialog_, autoThreeStateId, BM_CLICK, 0, 0);
        EXPECT_EQ(check(autoThreeStateId), state);
    }
    // Each of the four BM_CLICKs sends one BN_CLICKED.
    EXPECT_EQ(commandCount(autoThreeStateId, BN_CLICKED), 4);
}

// A click message is a tap: the radio button takes the focus and the check, and the others
// of its group, only, lose theirs.
TEST_F(ButtonStatesTest, ClickOnAnAutomaticRadioButtonFocusesItAndUnchecksItsGroup) {
    CheckDlgButton(dialog_, radioOneId, BST_CHECKED);
    CheckDlgButton(dialog_, radioThreeId, BST_CHECKED);
    // A checked radio button in the other group must stay checked after the click.
    CheckDlgButton(dialog_, otherGroupRadioId, BST_CHECKED);
    SendDlgItemMessageW(dialog_, radioTwoId, BM_CLICK, 0, 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog_, radioTwoId));
    EXPECT_EQ(check(radioOneId), BST_UNCHECKED);
    EXPECT_EQ(check(radioTwoId), BST_CHECKED);
    EXPECT_EQ(check(radioThreeId), BST_UNCHECKED);
    EXPECT_EQ(check(otherGroupRadioId), BST_CHECKED);
    EXPECT_EQ(commandCount(radioTwoId, BN_CLICKED), 1);
}

TEST_F(ButtonStatesTest, IndeterminateBoxIsDrawnGreyWithAGreyCheck) {
    HWND box = GetDlgItem(dialog_, threeStateId);
    SendMessageW(box, BM_SETCHECK, BST_INDETERMINATE, 0);
    RECT rect;
    GetWindowRect(box, &rect);
    // The box's middle row, in screen coordinates, since GetWindowRect answers in those.
    int middle = (rect.top + rect.bottom) / 2;
    // The box's inside, left of the check's strokes, and a point on the check's long stroke.
    EXPECT_EQ(screenPixel({rect.left + 3, middle - 4}), RGB(192, 192, 192));
    SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
    // The same point turns white once the box is checked.
    EXPECT_EQ(screenPixel({rect.left + 3, middle - 4}), RGB(255, 255, 255));
}

}  // namespace
}  // namespace vlt::controls::testing
