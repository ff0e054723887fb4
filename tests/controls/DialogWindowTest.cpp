#include "controls/DialogBench.h"
#include "controls/StylePainter.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF face = StylePainter::faceColor;
constexpr UINT askResult = WM_APP + 1;
constexpr LONG_PTR wideValue = LONG_PTR(0x1122334455667788);

// Paints only the left half of its client area white, as the clock's colour picker paints its band.
INT_PTR CALLBACK halfPaintingProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_PAINT) return message == WM_INITDIALOG;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    RECT band;
    GetClientRect(dialog, &band);
    band.right /= 2;
    StylePainter::fill(dc, band, white);
    EndPaint(dialog, &paint);
    return TRUE;
}

// Keeps its parameter in DWL_USER and answers `askResult` through DWL_MSGRESULT.
INT_PTR CALLBACK longKeepingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWL_USER, lParam);
        return TRUE;
    }
    if (message != askResult) return FALSE;
    SetWindowLongPtrW(dialog, DWL_MSGRESULT, LONG_PTR(wParam) + 1);
    return TRUE;
}

class DialogWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }
    HWND open(DLGPROC procedure, LPARAM param = 0) {
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_VISIBLE, 120, 60, u"Self-painting");
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, procedure, param);
        pump();
        return dialog_;
    }
    POINT clientPoint(int x, int y) const {
        POINT point{x, y};
        ClientToScreen(dialog_, &point);
        return point;
    }

    HWND dialog_ = nullptr;
};

TEST_F(DialogWindowTest, SelfPaintingProcedureFindsTheRestOfItsClientAreaErasedToTheFace) {
    HWND dialog = open(halfPaintingProc);
    ASSERT_TRUE(dialog);
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(screenPixel(clientPoint(2, 2)), white);
    EXPECT_EQ(screenPixel(clientPoint(client.right - 3, client.bottom - 3)), face);
}

TEST_F(DialogWindowTest, DialogLongsAreSeparatePointerSizedSlots) {
    HWND dialog = open(longKeepingProc, wideValue);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(GetWindowLongPtrW(dialog, DWL_USER), wideValue);
    EXPECT_EQ(GetWindowLongPtrW(dialog, DWL_DLGPROC), LONG_PTR(&longKeepingProc));
    EXPECT_EQ(SendMessageW(dialog, askResult, 41, 0), 42);
    EXPECT_EQ(GetWindowLongPtrW(dialog, DWL_MSGRESULT), 42);
    EXPECT_EQ(GetWindowLongPtrW(dialog, DWL_USER), wideValue) << "DWL_MSGRESULT wrote over DWL_USER";
    EXPECT_EQ(SetWindowLongPtrW(dialog, DWL_USER, 7), wideValue);
    EXPECT_EQ(GetWindowLongW(dialog, DWL_USER), 7);
    EXPECT_EQ(SendMessageW(dialog, askResult, 1, 0), 2) << "the dialog procedure is still DWL_DLGPROC";
}

TEST_F(DialogWindowTest, TabLeavesADropDownComboWhoseEditHoldsTheFocus) {
    TemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_VISIBLE, 120, 60, u"Combo");
    builder.item(CBS_DROPDOWN | WS_TABSTOP, 5, 5, 60, 50, 20, u"COMBOBOX", u"")
        .item(BS_PUSHBUTTON | WS_TABSTOP, 70, 5, 40, 14, 21, u"BUTTON", u"Next");
    dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
    pump();
    HWND combo = GetDlgItem(dialog_, 20);
    ASSERT_TRUE(IsChild(combo, GetFocus())) << "the combo's edit takes the focus";
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog_, 21));
}

}  // namespace
}  // namespace vlt::controls::testing
