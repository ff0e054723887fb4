#include "controls/DialogBench.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

constexpr WORD buttonAtom = 0x80;
constexpr WORD editAtom = 0x81;
constexpr int nameId = 1000;
constexpr int askId = 1001;

// A window that holds the stylus and hears when it loses it.
int captureLosses = 0;
LRESULT CALLBACK strokeHolderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CAPTURECHANGED) ++captureLosses;
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND makeStrokeHolder() {
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = strokeHolderProc;
        windowClass.lpszClassName = u"StrokeHolder";
        return RegisterClassW(&windowClass) != 0;
    }();
    if (!registered) return nullptr;
    return CreateWindowExW(0, u"StrokeHolder", u"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                           nullptr, nullptr);
}

// The outer dialog: its Ask button asks a question in a message box.
struct Asking {
    static inline HWND box = nullptr;
    static inline bool boxShownWhenEnabled = false;
    static inline int answer = 0;
};

INT_PTR CALLBACK askingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == askId && HIWORD(wParam) == BN_CLICKED) {
        Asking::answer = MessageBoxW(dialog, u"Keep the name?", u"Name", MB_OKCANCEL);
        return TRUE;
    }
    if (message == WM_ENABLE && wParam) Asking::boxShownWhenEnabled = IsWindowVisible(Asking::box);
    return recordingProc(dialog, message, wParam, lParam);
}

TemplateBuilder askingTemplate() {
    TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 120, 60, u"Name");
    builder.item(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 5, 110, 14, nameId, {}, u"", editAtom)
        .item(BS_PUSHBUTTON | WS_TABSTOP, 5, 40, 30, 13, askId, {}, u"Ask", buttonAtom)
        .item(BS_PUSHBUTTON | WS_TABSTOP, 45, 40, 30, 13, IDCANCEL, {}, u"Cancel", buttonAtom)
        .item(BS_DEFPUSHBUTTON | WS_TABSTOP, 85, 40, 30, 13, IDOK, {}, u"OK", buttonAtom);
    return builder;
}

POINT centreOf(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class DialogModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        received().clear();
        onInit() = nullptr;
        captureLosses = 0;
        Asking::box = nullptr;
        Asking::boxShownWhenEnabled = false;
        Asking::answer = 0;
    }
    void TearDown() override {
        onInit() = nullptr;
        pump();
    }
};

TEST_F(DialogModalTest, OpeningTakesTheStylusFromTheWindowThatHeldIt) {
    HWND holder = makeStrokeHolder();
    ASSERT_TRUE(holder);
    SetCapture(holder);
    HWND captureInside = holder;
    onInit() = [&](HWND dialog) {
        captureInside = GetCapture();
        PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
    };
    auto modal = askingTemplate();
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, modal.get(), holder, recordingProc, 0), IDCANCEL);
    EXPECT_EQ(captureInside, nullptr);
    EXPECT_EQ(captureLosses, 1);
    DestroyWindow(holder);
}

// Tab then Enter act on the outer dialog's focused control once the message box is gone: the
// focus came back to the Ask button, so Tab reaches Cancel (Enter without focus would say OK).
TEST_F(DialogModalTest, FocusReturnsToTheOuterDialogsControlWhenANestedMessageBoxCloses) {
    HWND outer = nullptr;
    HWND ask = nullptr;
    HWND cancel = nullptr;
    HWND focusInBox = nullptr;
    HWND focusAfterBox = nullptr;
    HWND focusAfterTab = nullptr;
    onInit() = [&](HWND dialog) { outer = dialog; };
    INT_PTR result = 0;
    auto outerTemplate = askingTemplate();
    runWithSteps(
        {
            [&] {
                ask = GetDlgItem(outer, askId);
                cancel = GetDlgItem(outer, IDCANCEL);
                tapAt(centreOf(ask));
            },
            [&] {
                focusInBox = GetFocus();
                Asking::box = GetParent(focusInBox);
                pressKey(VK_RETURN);
            },
            [&] {
                focusAfterBox = GetFocus();
                pressKey(VK_TAB);
            },
            [&] {
                focusAfterTab = GetFocus();
                pressKey(VK_RETURN);
            },
        },
        [&] { result = DialogBoxIndirectParamW(nullptr, outerTemplate.get(), nullptr, askingProc, 0); });
    ASSERT_TRUE(ask);
    EXPECT_NE(Asking::box, outer) << "the message box had the focus while it was open";
    EXPECT_EQ(Asking::answer, IDOK);
    EXPECT_TRUE(Asking::boxShownWhenEnabled) << "the outer dialog was enabled only after the box was hidden";
    EXPECT_FALSE(IsWindow(Asking::box));
    EXPECT_EQ(focusAfterBox, ask);
    EXPECT_EQ(focusAfterTab, cancel);
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
}  // namespace vlt::controls::testing
