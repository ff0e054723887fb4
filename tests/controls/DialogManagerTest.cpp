#include "controls/DialogBench.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

constexpr WORD buttonAtom = 0x80;
constexpr WORD editAtom = 0x81;
constexpr WORD staticAtom = 0x82;

class DialogManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        received().clear();
        onInit() = nullptr;
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }

    HWND open(TemplateBuilder& builder, LPARAM param = 0) {
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, param);
        pump();
        return dialog_;
    }

    HWND dialog_ = nullptr;
};

TemplateBuilder optionLikeTemplate() {
    TemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 129, 103, u"Option");
    builder.item(SS_LEFT | WS_GROUP, 5, 5, 55, 8, 0xFFFF, {}, u"Clock bmp-file :", staticAtom)
        .item(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 15, 120, 14, 1000, {}, u"", editAtom)
        .item(BS_PUSHBUTTON | WS_TABSTOP, 105, 5, 20, 10, 1001, {}, u"...", buttonAtom)
        .item(BS_AUTOCHECKBOX | WS_TABSTOP, 10, 45, 40, 10, 1004, u"Button", u"Scale")
        // Made after the check box, so it lies above it: taps must still reach the check box.
        .item(BS_GROUPBOX, 5, 35, 60, 30, 0xFFFF, u"Button", u"View")
        .item(BS_DEFPUSHBUTTON | WS_TABSTOP, 70, 85, 25, 13, IDOK, {}, u"OK", buttonAtom)
        .item(BS_PUSHBUTTON | WS_TABSTOP, 100, 85, 25, 13, IDCANCEL, {}, u"Cancel", buttonAtom);
    return builder;
}

TEST_F(DialogManagerTest, BuildsControlsFromTheTemplateAndPassesTheInitParameter) {
    auto builder = optionLikeTemplate();
    HWND dialog = open(builder, 0x1234);
    ASSERT_TRUE(dialog);
    ASSERT_FALSE(received().empty());
    EXPECT_EQ(received().front().message, UINT(WM_INITDIALOG));

    HWND edit = GetDlgItem(dialog, 1000);
    ASSERT_TRUE(edit);
    EXPECT_EQ(GetDlgCtrlID(edit), 1000);
    EXPECT_FALSE(GetDlgItem(dialog, 4242));
    WCHAR text[8];
    EXPECT_EQ(GetDlgItemTextW(dialog, 1001, text, 8), 3u);
    EXPECT_EQ(std::u16string(text), u"...");

    // Controls stand where the template's dialog units say, below the caption.
    RECT units{5, 15, 125, 29};
    ASSERT_TRUE(MapDialogRect(dialog, &units));
    RECT dialogRect;
    RECT editRect;
    GetWindowRect(dialog, &dialogRect);
    GetWindowRect(edit, &editRect);
    EXPECT_EQ(editRect.right - editRect.left, units.right - units.left);
    EXPECT_GT(editRect.top - dialogRect.top, units.top);
}

TEST_F(DialogManagerTest, WindowTextHonoursTheCallersLimit) {
    auto builder = optionLikeTemplate();
    HWND dialog = open(builder);
    ASSERT_TRUE(SetDlgItemTextW(dialog, 1000, u"\\My Documents\\clock.bmp"));
    WCHAR shortBuffer[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_EQ(GetWindowTextW(GetDlgItem(dialog, 1000), shortBuffer, 4), 3);
    EXPECT_EQ(std::u16string(shortBuffer), u"\\My");
    EXPECT_EQ(GetDlgItemTextW(dialog, 4242, shortBuffer, 4), 0u);
    EXPECT_EQ(shortBuffer[0], 0);
}

TEST_F(DialogManagerTest, TapOnAutomaticCheckBoxTogglesItAndTellsTheDialog) {
    auto builder = optionLikeTemplate();
    HWND dialog = open(builder);
    HWND check = GetDlgItem(dialog, 1004);
    EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    tap(check);
    EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(commandCount(1004, BN_CLICKED), 1);
    passTime(1000);
    tap(check);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 1004), UINT(BST_UNCHECKED));
}

TEST_F(DialogManagerTest, TabCyclesTabStopsAndShiftTabGoesBack) {
    auto builder = optionLikeTemplate();
    HWND dialog = open(builder);
    HWND edit = GetDlgItem(dialog, 1000);
    EXPECT_EQ(GetFocus(), edit);  // WM_INITDIALOG answered TRUE: the first tab stop
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1001));
    key(VK_TAB, true);
    EXPECT_EQ(GetFocus(), edit);
    key(VK_TAB, true);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDCANCEL));  // wraps round
}

TEST_F(DialogManagerTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
    auto builder = optionLikeTemplate();
    open(builder);
    key(VK_RETURN);
    EXPECT_EQ(commandCount(IDOK, BN_CLICKED), 1);
    DestroyWindow(dialog_);
    received().clear();
    auto again = optionLikeTemplate();
    open(again);
    key(VK_ESCAPE);
    EXPECT_EQ(commandCount(IDCANCEL, BN_CLICKED), 1);
    EXPECT_EQ(commandCount(IDOK, BN_CLICKED), 0);
}

TEST_F(DialogManagerTest, TypingIntoAnEditChangesItsTextAndSendsEnChange) {
    auto builder = optionLikeTemplate();
    HWND dialog = open(builder);
    type(u"clock.bmq");
    key(VK_BACK);  // Backspace arrives as a character, as on the device
    type(u"p");
    WCHAR text[32];
    GetDlgItemTextW(dialog, 1000, text, 32);
    EXPECT_EQ(std::u16string(text), u"clock.bmp");
    EXPECT_EQ(commandCount(1000, EN_CHANGE), 11);
    key(VK_HOME);
    key(VK_END, true);
    type(u"x");
    GetDlgItemTextW(dialog, 1000, text, 32);
    EXPECT_EQ(std::u16string(text), u"x");
}

TEST_F(DialogManagerTest, CaptionIsDrawnBlueAndTheFaceGrey) {
    auto builder = optionLikeTemplate();
    HWND dialog = open(builder);
    RECT rect;
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(screenPixel({rect.right - 12, rect.top + 4}), RGB(0, 0, 128));
    EXPECT_EQ(screenPixel({rect.right - 8, rect.bottom - 6}), RGB(192, 192, 192));
}

TEST_F(DialogManagerTest, ModalDialogDisablesItsOwnerAndReturnsTheEndResult) {
    auto ownerTemplate = optionLikeTemplate();
    HWND owner = open(ownerTemplate);
    bool ownerEnabledInside = true;
    onInit() = [&](HWND dialog) {
        ownerEnabledInside = IsWindowEnabled(owner);
        // Focus is still the owner's while WM_INITDIALOG runs, as in Win32.
        PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
    };
    auto modal = optionLikeTemplate();
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, modal.get(), owner, recordingProc, 0), IDCANCEL);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// A template given by pointer cannot be bounds-checked (Win32 trusts it too), so the failure
// here is a control of a class nobody registered.
TEST_F(DialogManagerTest, TemplateThatCannotBeBuiltFailsTheModalCall) {
    TemplateBuilder builder(WS_POPUP | WS_CAPTION, 100, 40, u"Broken");
    builder.item(0, 5, 5, 40, 10, 1000, u"NoSuchClass", u"");
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0), -1);
}

}  // namespace
}  // namespace vlt::controls::testing
