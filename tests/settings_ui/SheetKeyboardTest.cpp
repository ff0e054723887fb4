// The settings sheet under the keyboard: the tab strip, page changes, combos and edits reached
// by Tab.
#include "SheetTestbed.h"

#include "support/DeviceInput.h"

#include <commctrl.h>

namespace sheettest {
namespace {

constexpr int kClockBmp = 1000;
constexpr int kScale = 1004;
constexpr int kBold = 1010;

using SheetKeyboardTest = SheetTestbed;

HWND tabStrip() { return HWND(SendMessageW(SheetTestbed::activeDialog(), PSM_GETTABCONTROL, 0, 0)); }

// Black pixels of a window as the screen shows it.
int inkOf(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    int ink = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) ink += vlt::test::screenPixel({x, y}) == RGB(0, 0, 0);
    return ink;
}

TEST_F(SheetKeyboardTest, FocusOnTheTabStripLeavesThePageDrawn) {
    int before = 0;
    int after = 0;
    then([&before] { before = inkOf(GetDlgItem(currentPage(), kScale)); });
    tabUntil(tabStrip);
    then([&after] { after = inkOf(GetDlgItem(currentPage(), kScale)); });
    key(VK_ESCAPE);
    tapMarker();
    EXPECT_GT(before, 0);
    EXPECT_EQ(after, before) << "the strip painted over the page when it took the focus";
}

TEST_F(SheetKeyboardTest, LeftAndRightOnTheStripSwitchPagesAndKeepTheFocus) {
    std::vector<std::u16string> pages;
    std::vector<bool> onStrip;
    auto note = [&] {
        then([&] {
            pages.push_back(textOf(currentPage()));
            onStrip.push_back(GetFocus() == tabStrip());
        });
    };
    tabUntil(tabStrip);
    for (BYTE press : {VK_RIGHT, VK_RIGHT, VK_LEFT}) {
        key(press);
        note();
    }
    key(VK_ESCAPE);
    tapMarker();
    EXPECT_EQ(pages, (std::vector<std::u16string>{u"Color", u"About", u"Color"}));
    EXPECT_EQ(onStrip, (std::vector<bool>{true, true, true}));
}

TEST_F(SheetKeyboardTest, TappingATabMovesTheFocusIntoTheNewPage) {
    HWND focus = nullptr;
    HWND firstControl = nullptr;
    std::u16string dialogAfterSpace;
    tapTab(u"Color");  // its "Long" button takes the focus as the page is made
    tapTab(u"Option");
    then([&] {
        focus = GetFocus();
        firstControl = GetDlgItem(currentPage(), kClockBmp);
    });
    key(VK_SPACE);
    then([&dialogAfterSpace] { dialogAfterSpace = textOf(activeDialog()); });
    key(VK_ESCAPE);
    tapMarker();
    EXPECT_EQ(focus, firstControl);
    EXPECT_EQ(dialogAfterSpace, u"Setup") << "Space reached the hidden page's button";
}

TEST_F(SheetKeyboardTest, TabIntoAComboSelectsItsTextSoTypingReplacesIt) {
    putValue(u"NumBold", u"0");
    restartClock();
    tabUntil(pageItem(kBold));
    then([] { vlt::test::typeText(u"3"); });
    then([] { EXPECT_EQ(pageText(kBold), u"3"); });
    tap(dialogItem(IDOK));
    tapMarker();
    saveSettings();
    EXPECT_EQ(storedValue(u"NumBold"), u"3");
}

TEST_F(SheetKeyboardTest, DroppedComboTakesEnterAndEscapeInsteadOfTheSheet) {
    auto dropBold = [this] {
        then([] {
            RECT rect;
            GetWindowRect(GetDlgItem(currentPage(), kBold), &rect);
            vlt::test::penAt({rect.right - 6, (rect.top + rect.bottom) / 2});
        });
    };
    std::u16string firstEntry, secondEntry;
    std::vector<std::u16string> shown;
    std::vector<bool> sheetOpen;
    auto note = [&] {
        then([&] {
            shown.push_back(pageText(kBold));
            sheetOpen.push_back(textOf(activeDialog()) == u"Setup");
        });
    };
    putValue(u"NumBold", u"0");
    restartClock();
    then([&firstEntry, &secondEntry] {
        WCHAR text[16] = {};
        SendMessageW(GetDlgItem(currentPage(), kBold), CB_GETLBTEXT, 0, LPARAM(text));
        firstEntry = text;
        SendMessageW(GetDlgItem(currentPage(), kBold), CB_GETLBTEXT, 1, LPARAM(text));
        secondEntry = text;
    });
    dropBold();
    key(VK_DOWN);
    key(VK_ESCAPE);
    note();
    dropBold();
    key(VK_DOWN);
    key(VK_RETURN);
    note();
    key(VK_ESCAPE);
    tapMarker();
    // Each Down selects the next entry as it moves, and Escape keeps it, as in Win32.
    EXPECT_EQ(shown, (std::vector<std::u16string>{firstEntry, secondEntry}));
    EXPECT_EQ(sheetOpen, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace sheettest
