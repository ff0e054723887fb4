#include "controls/DialogBench.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

constexpr WORD buttonAtom = 0x80;
constexpr WORD editAtom = 0x81;
constexpr int nameId = 100;
constexpr COLORREF frameBlack = RGB(0, 0, 0);

DWORD kindOf(HWND button) {
    return DWORD(GetWindowLongW(button, GWL_STYLE)) & BS_TYPEMASK;
}

// The left edge halfway down: black with the default frame, white (the raised edge) without.
COLORREF leftEdge(HWND button) {
    RECT rect;
    GetWindowRect(button, &rect);
    return screenPixel({rect.left, (rect.top + rect.bottom) / 2});
}

class DefaultFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        received().clear();
        onInit() = nullptr;
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }
    void open(DWORD okKind) {
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_VISIBLE, 150, 60, u"Frame");
        builder.item(WS_BORDER | WS_TABSTOP, 5, 5, 80, 12, nameId, {}, u"", editAtom)
            .item(okKind | WS_TABSTOP, 50, 40, 40, 14, IDOK, {}, u"OK", buttonAtom)
            .item(BS_PUSHBUTTON | WS_TABSTOP, 100, 40, 40, 14, IDCANCEL, {}, u"Cancel", buttonAtom);
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
        pump();
    }
    HWND ok() const { return GetDlgItem(dialog_, IDOK); }
    HWND cancel() const { return GetDlgItem(dialog_, IDCANCEL); }

    HWND dialog_ = nullptr;
};

// The frame goes with the focus over the push buttons and back to OK when the focus leaves
// them, so it always shows what Enter will press.
TEST_F(DefaultFrameTest, FocusedPushButtonShowsTheFrameAndTheDefaultGetsItBack) {
    open(BS_DEFPUSHBUTTON);
    ASSERT_EQ(GetFocus(), GetDlgItem(dialog_, nameId));
    key(VK_TAB);
    key(VK_TAB);
    ASSERT_EQ(GetFocus(), cancel());
    EXPECT_EQ(kindOf(cancel()), DWORD(BS_DEFPUSHBUTTON));
    EXPECT_EQ(kindOf(ok()), DWORD(BS_PUSHBUTTON));
    EXPECT_EQ(leftEdge(cancel()), frameBlack);
    EXPECT_NE(leftEdge(ok()), frameBlack);
    key(VK_TAB);
    ASSERT_EQ(GetFocus(), GetDlgItem(dialog_, nameId));
    EXPECT_EQ(kindOf(ok()), DWORD(BS_DEFPUSHBUTTON));
    EXPECT_EQ(kindOf(cancel()), DWORD(BS_PUSHBUTTON));
    EXPECT_EQ(leftEdge(ok()), frameBlack);
    // Moving the default away from the buttons' focus moves the frame at once.
    SendMessageW(dialog_, DM_SETDEFID, IDCANCEL, 0);
    EXPECT_EQ(kindOf(cancel()), DWORD(BS_DEFPUSHBUTTON));
    EXPECT_EQ(kindOf(ok()), DWORD(BS_PUSHBUTTON));
}

// A template without a default push button has none to give the frame back to.
TEST_F(DefaultFrameTest, WithoutADefaultButtonTheFrameLeavesWithTheFocus) {
    open(BS_PUSHBUTTON);
    EXPECT_EQ(SendMessageW(dialog_, DM_GETDEFID, 0, 0), 0);
    key(VK_TAB);
    EXPECT_EQ(kindOf(ok()), DWORD(BS_DEFPUSHBUTTON));
    key(VK_TAB, true);
    EXPECT_EQ(kindOf(ok()), DWORD(BS_PUSHBUTTON));
    EXPECT_EQ(kindOf(cancel()), DWORD(BS_PUSHBUTTON));
    key(VK_RETURN);  // still stands for IDOK
    EXPECT_EQ(commandCount(IDOK, BN_CLICKED), 1);
}

// The delete question: Tab or an arrow from Yes to No moves the frame to No, and Enter answers No.
TEST_F(DefaultFrameTest, QuestionShowsTheFrameOnTheAnswerEnterGives) {
    for (BYTE move : {BYTE(VK_TAB), BYTE(VK_RIGHT), BYTE(VK_DOWN)}) {
        DWORD yesKind = 0;
        DWORD noKind = 0;
        COLORREF noEdge = 0;
        int answer = 0;
        runWithSteps({[move] { pressKey(move); },
                      [&] {
                          HWND box = GetParent(GetFocus());
                          yesKind = kindOf(GetDlgItem(box, IDYES));
                          noKind = kindOf(GetDlgItem(box, IDNO));
                          noEdge = leftEdge(GetDlgItem(box, IDNO));
                          pressKey(VK_RETURN);
                      }},
                     [&] { answer = MessageBoxW(nullptr, u"Delete ?", u"Files", MB_YESNO | MB_ICONQUESTION); });
        EXPECT_EQ(answer, IDNO) << "key " << int(move);
        EXPECT_EQ(noKind, DWORD(BS_DEFPUSHBUTTON)) << "key " << int(move);
        EXPECT_EQ(yesKind, DWORD(BS_PUSHBUTTON)) << "key " << int(move);
        EXPECT_EQ(noEdge, frameBlack) << "key " << int(move);
    }
}

}  // namespace
}  // namespace vlt::controls::testing
