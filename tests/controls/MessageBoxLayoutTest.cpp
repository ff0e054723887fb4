#include "controls/DialogBench.h"
#include "user/WindowSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace vlt::controls::testing {
namespace {

RECT shownBox;

// A caption and a text far wider than the screen, neither with a space to break at.
TEST(MessageBoxLayoutTest, BoxWithAnOverlongCaptionAndTextStaysOnTheScreen) {
    const std::u16string caption(120, u'C');
    const std::u16string text(300, u'T');
    shownBox = {};
    SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        GetWindowRect(GetParent(GetFocus()), &shownBox);
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    });
    user::letTimePass(20);
    EXPECT_EQ(MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK), IDOK);
    EXPECT_GE(shownBox.left, 0);
    EXPECT_LE(shownBox.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_GE(shownBox.top, 0);
    EXPECT_LE(shownBox.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GT(shownBox.bottom - shownBox.top, 3 * GetSystemMetrics(SM_CYCAPTION)) << "the text took several lines";
}

}  // namespace
}  // namespace vlt::controls::testing
