// No hidden or disabled window keeps the keyboard focus, and a disabled one cannot take it.
#include "user/LoopFixture.h"

#include <functional>

namespace vlt::test {
namespace {

TEST_F(LoopTest, HiddenOrDisabledWindowsGiveUpTheFocus) {
    struct Case {
        const char* what;
        std::function<void(HWND top, HWND panel, HWND field)> change;
        int expectedFocus;  // 0 none, 1 the top window, 2 the panel
    };
    const Case cases[] = {
        {"hiding the focused child", [](HWND, HWND, HWND field) { ShowWindow(field, SW_HIDE); }, 2},
        {"hiding its parent", [](HWND, HWND panel, HWND) { ShowWindow(panel, SW_HIDE); }, 1},
        {"hiding by SetWindowPos",
         [](HWND, HWND, HWND field) { SetWindowPos(field, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW); },
         2},
        {"disabling the focused child", [](HWND, HWND, HWND field) { EnableWindow(field, FALSE); }, 0},
        {"disabling its parent", [](HWND, HWND panel, HWND) { EnableWindow(panel, FALSE); }, 0},
    };
    for (const Case& c : cases) {
        HWND top = make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
        HWND panel = makeWindow(WS_CHILD | WS_VISIBLE, {0, 0, 80, 80}, top, 1);
        HWND field = makeWindow(WS_CHILD | WS_VISIBLE, {0, 0, 40, 20}, panel, 2);
        SetFocus(field);
        c.change(top, panel, field);
        const HWND expected[] = {nullptr, top, panel};
        EXPECT_EQ(GetFocus(), expected[c.expectedFocus]) << c.what;
    }
}

TEST_F(LoopTest, SetFocusRefusesADisabledWindow) {
    HWND top = make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND field = makeWindow(WS_CHILD | WS_VISIBLE | WS_DISABLED, {0, 0, 40, 20}, top, 1);
    HWND inside = makeWindow(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, field, 2);
    SetFocus(top);
    SetLastError(0);
    EXPECT_EQ(SetFocus(field), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(SetFocus(inside), nullptr) << "its parent is disabled";
    EXPECT_EQ(GetFocus(), top);
}

}  // namespace
}  // namespace vlt::test
