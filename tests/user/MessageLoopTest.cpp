#include "user/LoopFixture.h"

#include "display/Display.h"

namespace {

using namespace vlt::test;
using Kind = vlt::display::DeviceEvent::Kind;

TEST_F(LoopTest, TimersFireInDueOrderAsTimePasses) {
    HWND w = make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    std::vector<std::pair<UINT_PTR, uint64_t>> fired;
    onMessage = [&](HWND, UINT m, WPARAM id, LPARAM, bool&) {
        if (m == WM_TIMER) fired.push_back({id, vlt::clock::nowMs() - start_});
        return LRESULT(0);
    };
    SetTimer(w, 1, 200, nullptr);
    SetTimer(w, 2, 500, nullptr);
    runSteps({[] { vlt::user::letTimePass(1000); }});
    std::vector<std::pair<UINT_PTR, uint64_t>> expected = {{1, 200}, {1, 400}, {2, 500}, {1, 600},
                                                           {1, 800}, {1, 1000}, {2, 1000}};
    EXPECT_EQ(fired, expected);
}

TEST_F(LoopTest, KilledTimerAndDestroyedWindowStopTicking) {
    HWND w = make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    HWND doomed = makeWindow(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
    SetTimer(w, 7, 100, nullptr);
    SetTimer(doomed, 1, 100, nullptr);
    runSteps({[] { vlt::user::letTimePass(250); }, [&] { KillTimer(w, 7); DestroyWindow(doomed); },
              [] { vlt::user::letTimePass(1000); }});
    EXPECT_EQ(messagesOf(WM_TIMER).size(), 4u);
}

TEST_F(LoopTest, VirtualTimeStandsStillUntilAScriptLetsItPass) {
    HWND w = make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    SetTimer(w, 1, 10, nullptr);
    runSteps({[] {}, [] {}, [] {}});
    EXPECT_TRUE(messagesOf(WM_TIMER).empty());
    EXPECT_EQ(vlt::clock::nowMs(), start_);
}

TEST_F(LoopTest, PaintsCoalesceIntoOnePaintOfTheUnion) {
    HWND w = make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    std::vector<RECT> painted;
    onMessage = [&](HWND h, UINT m, WPARAM, LPARAM, bool& handled) {
        if (m != WM_PAINT) return LRESULT(0);
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        painted.push_back(ps.rcPaint);
        EndPaint(h, &ps);
        handled = true;
        return LRESULT(0);
    };
    runSteps({[] {}});  // the first paint after creation
    painted.clear();
    recorded().clear();
    runSteps({[&] {
        RECT a{10, 10, 20, 20}, b{50, 60, 70, 80};
        InvalidateRect(w, &a, FALSE);
        InvalidateRect(w, &b, TRUE);
        InvalidateRect(w, &a, FALSE);
    }});
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_TRUE(EqualRect(&painted[0], std::make_unique<RECT>(RECT{10, 10, 70, 80}).get()));
    EXPECT_EQ(messagesOf(WM_ERASEBKGND).size(), 1u) << "the erase flag of any invalidation holds for the union";
}

TEST_F(LoopTest, ValidatingEverythingCancelsThePaint) {
    HWND w = make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    runSteps({[] {}});
    recorded().clear();
    runSteps({[&] {
        InvalidateRect(w, nullptr, TRUE);
        ValidateRect(w, nullptr);
    }});
    EXPECT_TRUE(messagesOf(WM_PAINT).empty());
}

TEST_F(LoopTest, ChildrenPaintAfterTheirParentAndOnlyWhereInvalid) {
    HWND parent = make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND inside = makeWindow(WS_CHILD | WS_VISIBLE, {10, 10, 30, 30}, parent, 1);
    HWND elsewhere = makeWindow(WS_CHILD | WS_VISIBLE, {60, 60, 90, 90}, parent, 2);
    runSteps({[] {}});
    recorded().clear();
    runSteps({[&] {
        RECT area{0, 0, 40, 40};
        InvalidateRect(parent, &area, TRUE);
    }});
    std::vector<HWND> order;
    for (const auto& r : messagesOf(WM_PAINT)) order.push_back(r.window);
    EXPECT_EQ(order, (std::vector<HWND>{parent, inside}));
    (void)elsewhere;
}

TEST_F(LoopTest, PaintIsClippedToTheInvalidArea) {
    HWND w = make(WS_POPUP | WS_VISIBLE, {0, 0, 40, 40});
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    onMessage = [&](HWND h, UINT m, WPARAM, LPARAM, bool& handled) {
        if (m != WM_PAINT) return LRESULT(0);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT all{0, 0, 40, 40};
        FillRect(dc, &all, red);
        EndPaint(h, &ps);
        handled = true;
        return LRESULT(0);
    };
    runSteps({[] {}});
    HDC dc = GetDC(w);
    RECT all{0, 0, 40, 40};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(w, dc);
    runSteps({[&] {
        RECT corner{0, 0, 10, 10};
        InvalidateRect(w, &corner, FALSE);
    }});
    dc = GetDC(w);
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 10, 5), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 20, 20), RGB(0, 0, 0));
    ReleaseDC(w, dc);
    DeleteObject(red);
}

TEST_F(LoopTest, CaptureHoldsAcrossAStroke) {
    HWND left = make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    HWND right = make(WS_POPUP | WS_VISIBLE, {50, 0, 100, 50});
    onMessage = [&](HWND h, UINT m, WPARAM, LPARAM, bool&) {
        if (m == WM_LBUTTONDOWN) SetCapture(h);
        if (m == WM_LBUTTONUP) ReleaseCapture();
        return LRESULT(0);
    };
    runSteps({[] { pen(Kind::PenDown, 10, 10); }, [] { pen(Kind::PenMove, 70, 20); }, [] { pen(Kind::PenUp, 80, 30); },
              [] { pen(Kind::PenMove, 70, 20); }});
    auto moves = messagesOf(WM_MOUSEMOVE);
    auto ups = messagesOf(WM_LBUTTONUP);
    ASSERT_EQ(moves.size(), 2u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(moves[0].window, left);
    EXPECT_EQ(moves[0].lParam, MAKELPARAM(70, 20)) << "coordinates stay the capture window's";
    EXPECT_EQ(moves[0].wParam, WPARAM(MK_LBUTTON));
    EXPECT_EQ(ups[0].window, left);
    EXPECT_EQ(moves[1].window, right) << "after the stroke the stylus goes where it points";
    EXPECT_EQ(moves[1].lParam, MAKELPARAM(20, 20));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(LoopTest, StylusGoesToTheDeepestVisibleEnabledChild) {
    HWND top = make(WS_POPUP | WS_VISIBLE, {20, 20, 120, 120});
    HWND child = makeWindow(WS_CHILD | WS_VISIBLE, {10, 10, 60, 60}, top, 1);
    HWND grandchild = makeWindow(WS_CHILD | WS_VISIBLE, {5, 5, 25, 25}, child, 2);
    HWND disabled = makeWindow(WS_CHILD | WS_VISIBLE | WS_DISABLED, {30, 30, 45, 45}, child, 3);
    HWND hidden = makeWindow(WS_CHILD, {70, 70, 90, 90}, top, 4);
    struct Case {
        POINT at;
        HWND expected;
        LPARAM where;
    };
    for (const Case& c : {Case{{40, 40}, grandchild, MAKELPARAM(5, 5)}, Case{{65, 65}, child, MAKELPARAM(35, 35)},
                          Case{{100, 100}, top, MAKELPARAM(80, 80)}, Case{{25, 25}, top, MAKELPARAM(5, 5)}}) {
        recorded().clear();
        runSteps({[&] { pen(Kind::PenDown, c.at.x, c.at.y); }, [&] { pen(Kind::PenUp, c.at.x, c.at.y); }});
        auto downs = messagesOf(WM_LBUTTONDOWN);
        ASSERT_EQ(downs.size(), 1u) << c.at.x;
        EXPECT_EQ(downs[0].window, c.expected) << c.at.x;
        EXPECT_EQ(downs[0].lParam, c.where) << c.at.x;
    }
    (void)disabled;
    (void)hidden;
}

TEST_F(LoopTest, SecondQuickTapIsADoubleClick) {
    make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    runSteps({[] { pen(Kind::PenDown, 10, 10); }, [] { pen(Kind::PenUp, 10, 10); }, [] { pen(Kind::PenDown, 12, 11); },
              [] { pen(Kind::PenUp, 12, 11); }, [] { vlt::user::letTimePass(600); }, [] { pen(Kind::PenDown, 12, 11); }});
    EXPECT_EQ(messagesOf(WM_LBUTTONDBLCLK).size(), 1u);
    EXPECT_EQ(messagesOf(WM_LBUTTONDOWN).size(), 2u);
}

TEST_F(LoopTest, KeysGoToTheFocusAndTranslateIntoCharacters) {
    HWND top = make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    HWND field = makeWindow(WS_CHILD | WS_VISIBLE, {0, 0, 20, 20}, top, 1);
    SetFocus(field);
    runSteps({[] { key('A', true); }, [] { key('A', false); }, [] { key(VK_SHIFT, true); }, [] { key('B', true); },
              [] { key(VK_SHIFT, false); }, [] { key('C', true, true); }, [] { key(VK_LEFT, true); }});
    std::u16string typed;
    for (const auto& r : messagesOf(WM_CHAR)) {
        EXPECT_EQ(r.window, field);
        typed += char16_t(r.wParam);
    }
    EXPECT_EQ(typed, u"aB") << "no character for a key whose text comes separately, nor for Left";
    EXPECT_EQ(messagesOf(WM_KEYDOWN).size(), 5u);
}

// Keys that arrive in one batch are each handled with the key state of their own moment.
TEST_F(LoopTest, KeyStateIsThatOfTheMessageBeingHandled) {
    HWND top = make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    SetFocus(top);
    struct Seen {
        UINT message;
        WPARAM key;
        bool shiftDown;
        bool keyDown;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    onMessage = [&](HWND, UINT m, WPARAM wParam, LPARAM, bool&) {
        if (m == WM_KEYDOWN || m == WM_KEYUP)
            seen.push_back({m, wParam, GetKeyState(VK_SHIFT) < 0, GetKeyState(int(wParam)) < 0});
        return LRESULT(0);
    };
    runSteps({[] {
        key(VK_SHIFT, true);
        key('A', true);
        key('A', false);
        key(VK_SHIFT, false);
        key('B', true);
        key('B', false);
    }});
    const std::vector<Seen> expected = {
        {WM_KEYDOWN, VK_SHIFT, true, true}, {WM_KEYDOWN, 'A', true, true},  {WM_KEYUP, 'A', true, false},
        {WM_KEYUP, VK_SHIFT, false, false}, {WM_KEYDOWN, 'B', false, true}, {WM_KEYUP, 'B', false, false},
    };
    EXPECT_EQ(seen, expected);
    std::u16string typed;
    for (const auto& r : messagesOf(WM_CHAR)) typed += char16_t(r.wParam);
    EXPECT_EQ(typed, u"Ab");
}

TEST_F(LoopTest, NestedLoopKeepsOuterWindowsPaintingAndTicking) {
    HWND outer = make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    SetTimer(outer, 1, 1000, nullptr);
    int depth = 0;
    bool nestedDone = false;
    std::vector<UINT> seenInside;
    onMessage = [&](HWND, UINT m, WPARAM, LPARAM, bool&) {
        if (depth > 0) seenInside.push_back(m);
        if (m == WM_USER) nestedDone = true;
        if (m == WM_LBUTTONDOWN) {
            ++depth;
            MSG msg;
            while (!nestedDone && GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
            --depth;
        }
        return LRESULT(0);
    };
    runSteps({[] { pen(Kind::PenDown, 10, 10); }, [&] { InvalidateRect(outer, nullptr, TRUE); },
              [] { vlt::user::letTimePass(3000); }, [&] { PostMessageW(outer, WM_USER, 0, 0); }});
    EXPECT_EQ(std::count(seenInside.begin(), seenInside.end(), UINT(WM_TIMER)), 3);
    EXPECT_EQ(std::count(seenInside.begin(), seenInside.end(), UINT(WM_PAINT)), 1);
    EXPECT_EQ(depth, 0);
}

TEST_F(LoopTest, QuitEndsGetMessageAfterPostedMessages) {
    HWND w = make(WS_POPUP, {0, 0, 10, 10});
    PostMessageW(w, WM_USER, 1, 0);
    PostQuitMessage(3);
    PostMessageW(w, WM_USER, 2, 0);
    MSG msg;
    EXPECT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 2u);
    EXPECT_FALSE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(LoopTest, RealClockLoopSleepsUntilTheTimerInsteadOfSpinning) {
    vlt::clock::useReal();
    HWND w = make(WS_POPUP, {0, 0, 10, 10});
    SetTimer(w, 1, 20, nullptr);
    uint64_t before = vlt::display::backend().wakeUps();
    MSG msg;
    for (int ticks = 0; ticks < 5;) {
        GetMessageW(&msg, nullptr, 0, 0);
        if (msg.message == WM_TIMER) ++ticks;
    }
    EXPECT_LE(vlt::display::backend().wakeUps() - before, 10u);
}

}  // namespace
