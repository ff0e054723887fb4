#include "controls/DialogBench.h"
#include "user/WindowSystem.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

TemplateBuilder pageTemplate(const std::u16string& caption) {
    TemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 129, 103, caption);
    builder.item(BS_AUTOCHECKBOX | WS_TABSTOP, 10, 45, 40, 10, 1004, u"BUTTON", u"Scale");
    return builder;
}

struct SheetRun {
    std::vector<std::pair<int, UINT>> notices;  // page number, notification
    int callbacks = 0;
};

SheetRun* currentRun = nullptr;

template <int Page>
INT_PTR CALLBACK pageProc(HWND, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_NOTIFY) currentRun->notices.push_back({Page, reinterpret_cast<NMHDR*>(lParam)->code});
    return message == WM_INITDIALOG;
}

int CALLBACK sheetCallback(HWND, UINT, LPARAM) {
    ++currentRun->callbacks;
    return 0;
}

class PropertySheetTest : public ::testing::Test {
protected:
    INT_PTR runSheet(const std::function<void(HWND)>& script, bool breakFirstPage = false) {
        currentRun = &run_;
        TemplateBuilder option = pageTemplate(u"Option");
        TemplateBuilder color = pageTemplate(u"Color");
        TemplateBuilder broken(WS_POPUP, 100, 40, u"Broken");
        broken.item(0, 5, 5, 40, 10, 1000, u"NoSuchClass", u"");
        HPROPSHEETPAGE pages[2];
        PROPSHEETPAGEW page{};
        page.dwSize = 40;
        page.dwFlags = PSP_DLGINDIRECT;
        page.pResource = breakFirstPage ? broken.get() : option.get();
        page.pfnDlgProc = pageProc<0>;
        pages[0] = CreatePropertySheetPageW(&page);
        page.pResource = color.get();
        page.pfnDlgProc = pageProc<1>;
        pages[1] = CreatePropertySheetPageW(&page);
        PROPSHEETHEADERW header{};
        header.dwSize = 40;
        header.dwFlags = PSH_NOAPPLYNOW | PSH_USECALLBACK;
        header.pszCaption = u"Setup";
        header.nPages = 2;
        header.phpage = pages;
        header.pfnCallback = sheetCallback;
        // The script runs once the sheet's loop is going.
        UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(nullptr, id);
            HWND sheet = GetParent(GetParent(GetFocus()));
            scriptOf()(sheet);
        });
        scriptOf() = script;
        // Earlier tests may have stopped the clock; the timer needs time to pass either way.
        vlt::user::letTimePass(20);
        INT_PTR result = PropertySheetW(&header);
        KillTimer(nullptr, timer);
        return result;
    }

    static std::function<void(HWND)>& scriptOf() {
        static std::function<void(HWND)> script;
        return script;
    }

    int count(int pageNumber, UINT code) const {
        return int(std::count(run_.notices.begin(), run_.notices.end(), std::make_pair(pageNumber, code)));
    }

    SheetRun run_;
};

TEST_F(PropertySheetTest, OkAppliesOnlyTheCreatedPagesAndReturnsOne) {
    INT_PTR result = runSheet([](HWND) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(count(0, PSN_SETACTIVE), 1);
    EXPECT_EQ(count(0, PSN_APPLY), 1);
    EXPECT_EQ(count(1, PSN_APPLY), 0);  // never shown, never made
    EXPECT_EQ(run_.callbacks, 1);
}

// The focus starts on the page, so the sheet's OK shows the default frame and Enter presses it.
TEST_F(PropertySheetTest, OkIsDrawnAsTheDefaultButton) {
    DWORD okKind = 0;
    INT_PTR result = runSheet([&okKind](HWND sheet) {
        okKind = DWORD(GetWindowLongW(GetDlgItem(sheet, IDOK), GWL_STYLE)) & BS_TYPEMASK;
        PostMessageW(sheet, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(okKind, DWORD(BS_DEFPUSHBUTTON));
}

TEST_F(PropertySheetTest, ChangingTabsMakesThePageAndOkAppliesBothInOrder) {
    INT_PTR result = runSheet([](HWND sheet) {
        HWND tabs = HWND(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
        RECT rect;
        GetWindowRect(tabs, &rect);
        tapAt({rect.left + 60, rect.top + 5});
        pump();
        PostMessageW(sheet, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(count(0, PSN_KILLACTIVE), 1);  // leaving for Color
    EXPECT_EQ(count(1, PSN_KILLACTIVE), 1);  // OK asks the page that is showing
    EXPECT_EQ(count(1, PSN_SETACTIVE), 1);
    ASSERT_EQ(count(1, PSN_APPLY), 1);
    auto firstApply = std::find(run_.notices.begin(), run_.notices.end(), std::make_pair(0, UINT(PSN_APPLY)));
    auto secondApply = std::find(run_.notices.begin(), run_.notices.end(), std::make_pair(1, UINT(PSN_APPLY)));
    EXPECT_LT(firstApply, secondApply);
}

TEST_F(PropertySheetTest, CancelAsksTheCurrentPageAndReturnsZero) {
    INT_PTR result = runSheet([](HWND) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(count(0, PSN_QUERYCANCEL), 1);
    EXPECT_EQ(count(0, PSN_APPLY), 0);
}

// Tab runs from the strip into the page and on to the buttons, on the first page and on one made
// later by a tap on its tab.
TEST_F(PropertySheetTest, TabStepsFromTheStripIntoThePageThenToTheButtons) {
    static std::vector<int> visited;
    visited.clear();
    INT_PTR result = runSheet([](HWND sheet) {
        HWND tabs = HWND(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
        auto walk = [tabs] {
            for (int i = 0; i < 4; ++i) {
                key(VK_TAB);
                visited.push_back(GetFocus() == tabs ? 0 : GetDlgCtrlID(GetFocus()));
            }
        };
        walk();
        RECT rect;
        GetWindowRect(tabs, &rect);
        tapAt({rect.left + 60, rect.top + 5});
        pump();
        walk();
        PostMessageW(sheet, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(visited, (std::vector<int>{IDOK, IDCANCEL, 0, 1004, IDOK, IDCANCEL, 0, 1004}));
}

TEST_F(PropertySheetTest, SheetWithABrokenPageCannotBeShown) {
    EXPECT_EQ(runSheet([](HWND) {}, true), -1);
    PROPSHEETHEADERW empty{};
    empty.dwSize = 40;
    EXPECT_EQ(PropertySheetW(&empty), -1);
    EXPECT_EQ(PropertySheetW(nullptr), -1);
}

TEST(MessageBoxTest, EnterTakesTheDefaultAnswerAndEscapeTheCancelOne) {
    struct Case { UINT type; BYTE key; int expected; };
    for (const Case& c : {Case{MB_YESNO, VK_RETURN, IDYES}, Case{MB_OKCANCEL, VK_ESCAPE, IDCANCEL},
                          Case{MB_OK, VK_ESCAPE, IDOK}, Case{MB_YESNO | MB_DEFBUTTON2, VK_RETURN, IDNO}}) {
        static BYTE pending;
        pending = c.key;
        SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(nullptr, id);
            PostMessageW(GetFocus(), WM_KEYDOWN, pending, 0);
        });
        vlt::user::letTimePass(20);
        EXPECT_EQ(MessageBoxW(nullptr, u"clock.bmp", u"Delete ?", c.type), c.expected) << c.type;
    }
}

}  // namespace
}  // namespace vlt::controls::testing
