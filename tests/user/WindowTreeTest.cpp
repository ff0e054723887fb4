/*
 * Tests of window state in the fixture's loop: the text dump of the window tree, the order of
 * destruction and the clearing of focus and capture, window longs and their error codes,
 * repainting after a move, and desktop metrics and cursors.
 */
#include "user/LoopFixture.h"

namespace {

using namespace vlt::test;

TEST_F(LoopTest, TreeDumpIndentsChildrenWithScreenRectangles) {
    HWND top = make(WS_POPUP | WS_VISIBLE, {10, 20, 110, 120});
    HWND child = makeWindow(WS_CHILD | WS_VISIBLE | WS_TABSTOP, {5, 6, 45, 26}, top, 1005);
    SetWindowTextW(child, u"Num\"ber");
    makeWindow(WS_CHILD, {1, 1, 2, 2}, child, 7);
    std::string dump = vlt::user::windowTreeText();
    // Each level is indented two more spaces and rectangles are on screen: the child's 5,6 inside
    // the top window at 10,20 becomes 15,26, and the grandchild's 1,1 inside it becomes 16,27. The
    // quote in the text is escaped, and the grandchild, lacking WS_VISIBLE, shows visible=0.
    std::string expected =
        "class=\"Recording\" id=0 text=\"w\" rect=10,20,110,120 style=0x90000000 visible=1\n"
        "  class=\"Recording\" id=1005 text=\"Num\\\"ber\" rect=15,26,55,46 style=0x50010000 visible=1\n"
        "    class=\"Recording\" id=7 text=\"w\" rect=16,27,17,28 style=0x40000000 visible=0\n";
    // A substring match, so other windows in the dump do not break the test.
    EXPECT_NE(dump.find(expected), std::string::npos) << dump;
}

TEST_F(LoopTest, DestroyingAParentDestroysItsChildrenParentFirst) {
    HWND top = makeWindow(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    HWND child = makeWindow(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, top, 1);
    SetFocus(child);
    SetCapture(child);
    DestroyWindow(top);
    // WM_DESTROY goes to the parent before its child, and destroying the child clears the focus
    // and capture it held.
    auto destroys = messagesOf(WM_DESTROY);
    ASSERT_EQ(destroys.size(), 2u);
    EXPECT_EQ(destroys[0].window, top);
    EXPECT_EQ(destroys[1].window, child);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(LoopTest, WindowLongsAndTheirLimits) {
    HWND w = make(WS_POPUP, {0, 0, 10, 10});
    // SetWindowLongW returns the previous value, 0 on a new window.
    EXPECT_EQ(SetWindowLongW(w, GWL_USERDATA, 42), 0);
    EXPECT_EQ(GetWindowLongW(w, GWL_USERDATA), 42);
    SetWindowLongW(w, GWL_STYLE, LONG(WS_POPUP | WS_DISABLED));
    EXPECT_FALSE(IsWindowEnabled(w));
    SetLastError(0);
    // An index past the class's extra bytes reads 0 and sets this last-error code.
    EXPECT_EQ(GetWindowLongW(w, DWL_USER), 0) << "the recording class has no extra bytes";
    EXPECT_EQ(GetLastError(), 1413u);
    EXPECT_EQ(GetWindowLongW(reinterpret_cast<HWND>(0x1234), GWL_STYLE), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(LoopTest, MovingAChildRepaintsWhereItWasAndWhereItGoes) {
    HWND top = make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND child = makeWindow(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, top, 1);
    // The first run lets the initial paints happen; clearing the recording leaves only the move's
    // paints.
    runSteps({[] {}});
    recorded().clear();
    runSteps({[&] { MoveWindow(child, 50, 50, 20, 20, TRUE); }});
    std::vector<HWND> painted;
    for (const auto& r : messagesOf(WM_PAINT)) painted.push_back(r.window);
    // The parent repaints first where the child was, then the child at its new place.
    EXPECT_EQ(painted, (std::vector<HWND>{top, child}));
    RECT r;
    GetWindowRect(child, &r);
    EXPECT_EQ(r.left, 50);
    // 50 + 20 = 70; the popup has no frame, so the child's client coordinates equal screen ones.
    EXPECT_EQ(r.bottom, 70);
}

TEST_F(LoopTest, WorkAreaAndMetricsFollowTheDesktop) {
    RECT work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
    HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
    ASSERT_NE(wait, nullptr);
    HCURSOR before = SetCursor(wait);
    // SetCursor returns the cursor it replaced, so restoring the old one hands back the wait
    // cursor.
    EXPECT_EQ(SetCursor(before), wait);
}

}  // namespace
