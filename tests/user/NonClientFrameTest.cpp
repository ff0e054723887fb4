/*
 * Tests how a captioned popup window splits into frame, caption and client area: how points map
 * between client and screen, what WM_NCHITTEST answers where, how group boxes let pen taps pass to
 * the controls they cover, and how the caption's OK button looks and acts under the pen. Each test
 * builds its window through framed(), which always uses the same style and screen rectangle. Pen
 * input goes in as device events through runSteps. Results are read back from the recorded
 * messages and from the composed desktop pixels.
 */
#include "user/LoopFixture.h"

#include "controls/ControlClasses.h"
#include "user/Desktop.h"
#include "user/NonClientArea.h"

namespace {

using namespace vlt::test;
using Kind = vlt::display::DeviceEvent::Kind;

constexpr DWORD framedStyle = WS_POPUP | WS_CAPTION | WS_VISIBLE;
constexpr RECT framedRect{20, 30, 140, 130};

class NonClientFrameTest : public LoopTest {
protected:
    // The window is made with no extended style and given exStyle afterwards, so a caption OK
    // button comes only from this SetWindowLongW.
    HWND framed(DWORD exStyle = 0) {
        HWND w = make(framedStyle, framedRect);
        SetWindowLongW(w, GWL_EXSTYLE, LONG(exStyle));
        return w;
    }
};

TEST_F(NonClientFrameTest, ClientAreaLiesInsideTheFrameAndTheCaption) {
    HWND w = framed();
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    // The frame a window of this style adds around a client area, in both directions.
    RECT grown = client;
    // Growing the client rectangle by the frame must give back the window's own 120 by 100 size;
    // its left and top go negative by the frame and caption thickness.
    AdjustWindowRectEx(&grown, framedStyle, FALSE, 0);
    EXPECT_EQ(grown.right - grown.left, framedRect.right - framedRect.left);
    EXPECT_EQ(grown.bottom - grown.top, framedRect.bottom - framedRect.top);
    EXPECT_LE(grown.top, -GetSystemMetrics(SM_CYCAPTION)) << "the caption sits above the client area";
    EXPECT_LT(grown.left, 0);

    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    // The client origin lies inside the window by the frame: if grown.left were -2, origin.x would
    // be 20 + 2 = 22.
    EXPECT_EQ(origin.x, framedRect.left - grown.left);
    EXPECT_EQ(origin.y, framedRect.top - grown.top);
    POINT back = origin;
    ScreenToClient(w, &back);
    EXPECT_EQ(back.x, 0);
    EXPECT_EQ(back.y, 0);

    // A child's rectangle is in its parent's client coordinates, so its screen position starts at
    // the client origin rather than at framedRect's corner.
    HWND child = makeWindow(WS_CHILD | WS_VISIBLE, {5, 6, 25, 16}, w, 3);
    RECT childRect;
    GetWindowRect(child, &childRect);
    EXPECT_EQ(childRect.left, origin.x + 5);
    EXPECT_EQ(childRect.top, origin.y + 6);
    EXPECT_EQ(childRect.right - childRect.left, 20);
}

TEST_F(NonClientFrameTest, HitTestTellsCaptionClientAndOutsideApart) {
    HWND w = framed();
    POINT clientCorner{0, 0};
    ClientToScreen(w, &clientCorner);
    struct Case {
        POINT screen;
        LRESULT hit;
    };
    // Ten pixels into the client, three pixels above the client's top edge (in the caption band),
    // and five pixels left of the window.
    const Case cases[] = {
        {{clientCorner.x + 10, clientCorner.y + 10}, HTCLIENT},
        {{clientCorner.x + 10, clientCorner.y - 3}, HTCAPTION},
        {{framedRect.left - 5, framedRect.top + 10}, HTNOWHERE},
    };
    // WM_NCHITTEST takes screen coordinates, packed by MAKELPARAM with x in the low word.
    for (const Case& c : cases)
        EXPECT_EQ(SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(c.screen.x, c.screen.y)), c.hit)
            << c.screen.x << "," << c.screen.y;
}

TEST_F(NonClientFrameTest, GroupBoxesAreTransparentSoTapsReachWhatTheyFrame) {
    vlt::controls::registerControlClasses();
    HWND w = framed();
    HWND check = CreateWindowExW(0, u"BUTTON", u"Scale", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 20, 60, 12, w,
                                 reinterpret_cast<HMENU>(intptr_t(4)), nullptr, nullptr);
    // Made later, so it lies above the check box.
    HWND group = CreateWindowExW(0, u"BUTTON", u"View", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 5, 5, 80, 40, w,
                                 reinterpret_cast<HMENU>(intptr_t(5)), nullptr, nullptr);
    POINT onCheck{12, 24};
    ClientToScreen(w, &onCheck);
    LPARAM where = MAKELPARAM(onCheck.x, onCheck.y);
    // HTTRANSPARENT from the group box sends the hit on to the window beneath, the check box,
    // which claims it as HTCLIENT.
    EXPECT_EQ(SendMessageW(group, WM_NCHITTEST, 0, where), HTTRANSPARENT);
    EXPECT_EQ(SendMessageW(check, WM_NCHITTEST, 0, where), HTCLIENT);
    runSteps({[&] {
        pen(Kind::PenDown, onCheck.x, onCheck.y);
        pen(Kind::PenUp, onCheck.x, onCheck.y);
    }});
    // The tap reached the check box through the group box, and BS_AUTOCHECKBOX checked it.
    EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(NonClientFrameTest, TapOnTheCaptionsOkButtonSendsIdok) {
    HWND w = framed(WS_EX_CAPTIONOKBTN);
    // The layout takes the window's full size (120 by 100) and gives the OK button relative to the
    // window's top-left, which is why framedRect's corner is added below.
    RECT ok = vlt::user::nonClientLayout(framedStyle, WS_EX_CAPTIONOKBTN, framedRect.right - framedRect.left,
                                         framedRect.bottom - framedRect.top)
                  .okButton;
    ASSERT_FALSE(IsRectEmpty(&ok));
    POINT tap{framedRect.left + (ok.left + ok.right) / 2, framedRect.top + (ok.top + ok.bottom) / 2};
    EXPECT_EQ(SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(tap.x, tap.y)), HTOKBUTTON);
    runSteps({[&] {
        pen(Kind::PenDown, tap.x, tap.y);
        pen(Kind::PenUp, tap.x, tap.y);
    }});
    // A caption tap must turn into exactly one WM_COMMAND with IDOK in its low word, sent to the
    // framed window itself.
    auto commands = messagesOf(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].window, w);
    EXPECT_EQ(LOWORD(commands[0].wParam), IDOK);
    EXPECT_TRUE(messagesOf(WM_LBUTTONDOWN).empty()) << "a caption tap is no client tap";
}

// The OK's top-left pixel: light on the raised button, grey on the pressed one.
COLORREF screenPixel(POINT screen) {
    // The composed pixel holds red in bits 16 to 23; COLORREF wants red in the low byte, so the
    // channels are swapped around.
    uint32_t pixel = vlt::user::desktop().compose().at(screen.x, screen.y);
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

TEST_F(NonClientFrameTest, CaptionOkLooksPressedUnderThePenAndActsOnlyWhenLiftedOnIt) {
    vlt::controls::registerControlClasses();
    RECT ok = vlt::user::nonClientLayout(framedStyle, WS_EX_CAPTIONOKBTN, framedRect.right - framedRect.left,
                                         framedRect.bottom - framedRect.top)
                  .okButton;
    // The button's top-left on screen, a point four pixels inside it, and a point on the caption
    // in the same row but off the button.
    const POINT corner{framedRect.left + ok.left, framedRect.top + ok.top};
    const POINT onOk{corner.x + 4, corner.y + 4};
    const POINT onCaption{framedRect.left + 10, onOk.y};
    struct Case {
        const char* how;
        std::vector<POINT> path;  // after the press on the button, the last point is where it is lifted
        size_t commands;
    };
    const Case cases[] = {
        {"lifted on the button", {onOk}, 1},
        {"slid off and lifted on the caption", {onCaption}, 0},
        {"slid off and back again", {onCaption, onOk}, 1},
    };
    for (const Case& c : cases) {
        recorded().clear();
        // Each case stacks a fresh window over the last one, and the recording was just cleared,
        // so messagesOf counts this case's commands only.
        framed(WS_EX_CAPTIONOKBTN);  // over the previous case's window
        runSteps({[] {}});  // the frame is drawn
        // Precondition: the button starts raised.
        ASSERT_EQ(screenPixel(corner), RGB(255, 255, 255)) << c.how;
        std::deque<std::function<void()>> steps{[&] { pen(Kind::PenDown, onOk.x, onOk.y); },
                                                [&] { EXPECT_EQ(screenPixel(corner), RGB(128, 128, 128)) << c.how; }};
        for (POINT p : c.path) {
            steps.push_back([p] { pen(Kind::PenMove, p.x, p.y); });
            // Every path point shares onOk's row, so its x alone tells whether the pen is on the
            // button.
            bool onButton = p.x == onOk.x;
            // c is captured by reference, which holds because runSteps finishes inside this
            // iteration; onButton is copied in.
            steps.push_back([&, onButton] {
                EXPECT_EQ(screenPixel(corner), onButton ? RGB(128, 128, 128) : RGB(255, 255, 255)) << c.how;
            });
        }
        // The lift happens at the path's last point, so that point decides whether a command is
        // sent.
        steps.push_back([&] { pen(Kind::PenUp, c.path.back().x, c.path.back().y); });
        runSteps(std::move(steps));
        EXPECT_EQ(messagesOf(WM_COMMAND).size(), c.commands) << c.how;
        EXPECT_EQ(screenPixel(corner), RGB(255, 255, 255)) << c.how << ": raised again";
        // Capture must be released by the lift, or the next case would start with the pen still
        // captured.
        EXPECT_EQ(GetCapture(), nullptr) << c.how;
    }
}

}  // namespace
