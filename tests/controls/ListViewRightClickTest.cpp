#include "controls/DialogBench.h"
#include "display/Display.h"
#include "user/WindowSystem.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

constexpr int listId = 1089;
constexpr int noItem = -1;
using Kind = display::DeviceEvent::Kind;

std::vector<int>& rightClickedItems() {
    static std::vector<int> items;
    return items;
}

INT_PTR CALLBACK rightClickProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == NM_RCLICK)
        rightClickedItems().push_back(reinterpret_cast<NMITEMACTIVATE*>(lParam)->iItem);
    return recordingProc(dialog, message, wParam, lParam);
}

void fillList(HWND dialog) {
    HWND list = GetDlgItem(dialog, listId);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 100;
    column.pszText = const_cast<LPWSTR>(u"Name");
    SendMessageW(list, LVM_INSERTCOLUMNW, 0, LPARAM(&column));
    for (const char16_t* name : {u"a.bmp", u"b.bmp", u"c.bmp"}) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = 99;
        item.pszText = const_cast<LPWSTR>(name);
        SendMessageW(list, LVM_INSERTITEMW, 0, LPARAM(&item));
    }
    // The last item is already current, so a plain tap on its label would edit it.
    LVITEMW current{};
    current.state = current.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, 2, LPARAM(&current));
}

// Screen points: the middle of an item's label, or below the items for noItem.
POINT pointOn(HWND list, int item) {
    RECT rect{};
    if (item == noItem) {
        GetClientRect(list, &rect);
        rect.top = rect.bottom - 6;
    } else {
        SendMessageW(list, LVM_GETITEMRECT, WPARAM(item), LPARAM(&rect));
    }
    POINT at{rect.left + 20, (rect.top + rect.bottom) / 2};
    ClientToScreen(list, &at);
    return at;
}

void inject(Kind kind, POINT at) { display::backend().inject({kind, int(at.x), int(at.y)}); }

struct Gesture {
    const char* name;
    Kind down;
    Kind up;
    uint64_t heldMs;
    int item;
    int rightClicks;  // NM_RCLICK with `item`
    int clicks;       // NM_CLICK
    int labelEdits;   // LVN_BEGINLABELEDITW
};

class ListViewRightClickTest : public ::testing::TestWithParam<Gesture> {};

TEST_P(ListViewRightClickTest, RightButtonAndTapAndHoldRightClickTheItemUnderThePoint) {
    const Gesture& gesture = GetParam();
    received().clear();
    rightClickedItems().clear();
    passTime(0);  // timers follow the virtual clock
    HWND list = nullptr;
    int selectedAfter = -2;
    onInit() = [&](HWND dialog) {
        fillList(dialog);
        list = GetDlgItem(dialog, listId);
    };
    TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 130, 90, u"Files");
    builder.item(WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS | WS_TABSTOP, 5, 5, 120,
                 80, listId, u"SysListView32", u"");
    runWithSteps({[&] { inject(gesture.down, pointOn(list, gesture.item)); },
                  [&] { user::letTimePass(gesture.heldMs); },
                  [&] { inject(gesture.up, pointOn(list, gesture.item)); },
                  [&] { user::letTimePass(GetDoubleClickTime()); },  // a tap's label edit waits for this
                  [&] {
                      selectedAfter = int(SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
                      pressKey(VK_ESCAPE);
                  }},
                 [&] { DialogBoxIndirectParamW(nullptr, builder.get(), nullptr, rightClickProc, 0); });
    onInit() = nullptr;
    EXPECT_EQ(rightClickedItems(), std::vector<int>(size_t(gesture.rightClicks), gesture.item));
    EXPECT_EQ(notifyCount(NM_CLICK), gesture.clicks);
    EXPECT_EQ(notifyCount(LVN_BEGINLABELEDITW), gesture.labelEdits);
    EXPECT_EQ(selectedAfter, gesture.item) << "the pressed item is selected, as the file chooser's NM_RCLICK expects";
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ListViewRightClickTest,
    ::testing::Values(Gesture{"RightButtonOnAnItem", Kind::RightDown, Kind::RightUp, 0, 0, 1, 0, 0},
                      Gesture{"RightButtonBelowTheItems", Kind::RightDown, Kind::RightUp, 0, noItem, 1, 0, 0},
                      Gesture{"HoldOnTheCurrentItem", Kind::PenDown, Kind::PenUp, 1000, 2, 1, 0, 0},
                      Gesture{"HoldBelowTheItems", Kind::PenDown, Kind::PenUp, 1200, noItem, 1, 0, 0},
                      Gesture{"ShortTapOnTheCurrentItem", Kind::PenDown, Kind::PenUp, 400, 2, 0, 1, 1}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlt::controls::testing
