// The tab control's items changed and deleted by message, and the keys its parent hears of.
#include "controls/DialogBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::controls::testing {
namespace {

constexpr int tabsId = 1093;

std::vector<WORD>& keysHeard() {
    static std::vector<WORD> keys;
    return keys;
}

INT_PTR CALLBACK tabParentProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TCN_KEYDOWN)
        keysHeard().push_back(reinterpret_cast<NMTCKEYDOWN*>(lParam)->wVKey);
    return recordingProc(dialog, message, wParam, lParam);
}

class TabControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        received().clear();
        keysHeard().clear();
        onInit() = nullptr;
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 160, 100, u"Pages");
        builder.item(WS_TABSTOP, 5, 5, 150, 80, tabsId, u"SysTabControl32", u"");
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, tabParentProc, 0);
        tabs_ = GetDlgItem(dialog_, tabsId);
        for (const char16_t* name : {u"Alpha", u"Beta", u"Gamma"}) {
            TCITEMW item{};
            item.mask = TCIF_TEXT | TCIF_PARAM;
            item.pszText = const_cast<LPWSTR>(name);
            item.lParam = name[0];
            SendMessageW(tabs_, TCM_INSERTITEMW, 99, LPARAM(&item));
        }
        SetFocus(tabs_);
        pump();
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }
    std::u16string textOf(int index) const {
        char16_t text[32] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 32;
        return SendMessageW(tabs_, TCM_GETITEMW, WPARAM(index), LPARAM(&item)) ? std::u16string(text) : u"(none)";
    }
    int chosen() const { return int(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0)); }

    HWND dialog_ = nullptr;
    HWND tabs_ = nullptr;
};

TEST_F(TabControlTest, SetItemChangesOnlyWhatItsMaskNames) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPWSTR>(u"Bee");
    item.lParam = 7;
    EXPECT_TRUE(SendMessageW(tabs_, TCM_SETITEMW, 1, LPARAM(&item)));
    TCITEMW read{};
    read.mask = TCIF_PARAM;
    SendMessageW(tabs_, TCM_GETITEMW, 1, LPARAM(&read));
    EXPECT_EQ(textOf(1), u"Bee");
    EXPECT_EQ(read.lParam, LPARAM(u'B')) << "TCIF_PARAM was not in the mask";
    EXPECT_FALSE(SendMessageW(tabs_, TCM_SETITEMW, 3, LPARAM(&item)));
    EXPECT_FALSE(SendMessageW(tabs_, TCM_SETITEMW, WPARAM(-1), LPARAM(&item)));
}

// Deleting before the chosen tab keeps it chosen; deleting the chosen tab leaves none.
TEST_F(TabControlTest, DeleteItemKeepsOrDropsTheChoice) {
    SendMessageW(tabs_, TCM_SETCURSEL, 2, 0);
    EXPECT_TRUE(SendMessageW(tabs_, TCM_DELETEITEM, 0, 0));
    EXPECT_EQ(textOf(0), u"Beta");
    EXPECT_EQ(chosen(), 1);
    EXPECT_FALSE(SendMessageW(tabs_, TCM_DELETEITEM, 5, 0));
    EXPECT_TRUE(SendMessageW(tabs_, TCM_DELETEITEM, 1, 0));
    EXPECT_EQ(chosen(), -1);
    EXPECT_EQ(SendMessageW(tabs_, TCM_GETITEMCOUNT, 0, 0), 1);
}

TEST_F(TabControlTest, EveryKeyIsReportedBeforeItMovesTheChoice) {
    key(VK_RIGHT);
    key('Q');
    key(VK_RIGHT);
    key(VK_RIGHT);
    EXPECT_EQ(keysHeard(), (std::vector<WORD>{VK_RIGHT, 'Q', VK_RIGHT, VK_RIGHT}));
    EXPECT_EQ(chosen(), 2);
    EXPECT_EQ(notifyCount(TCN_SELCHANGE), 2);
}

}  // namespace
}  // namespace vlt::controls::testing
