/*
 * Acts on the chooser dialog at once from inside a step. Taps are sent as pen input at screen
 * points through penAt; reads go through list view and combo box messages to IDC_CHOOSER_LIST and
 * IDC_CHOOSER_LEVELS. An item tap lands dx pixels in from the item's left edge, at its vertical
 * middle, converted from list client coordinates to screen coordinates.
 */
#include "chooser/ChooserControls.h"

#include "resource.h"
#include "support/DeviceInput.h"

#include <commctrl.h>

namespace chooser_test {

void Tap(HWND window, int dx, int dy) {
    RECT rect;
    GetWindowRect(window, &rect);
    vlt::test::penAt({rect.left + dx, rect.top + dy});
}

namespace {

POINT ItemPoint(HWND dialog, int index, int dx) {
    HWND list = GetDlgItem(dialog, IDC_CHOOSER_LIST);
    RECT rect{};
    // A rect left of 0 asks LVM_GETITEMRECT for LVIR_BOUNDS, the whole item. For an item at {0,
    // 20, 200, 38} and dx 4, the client point is (4, 29).
    SendMessageW(list, LVM_GETITEMRECT, WPARAM(index), LPARAM(&rect));
    POINT at{rect.left + dx, (rect.top + rect.bottom) / 2};
    ClientToScreen(list, &at);
    return at;
}

}  // namespace

void TapItem(HWND dialog, int index, int dx) { vlt::test::penAt(ItemPoint(dialog, index, dx)); }

// Two taps in quick succession, so the dialog reads them as a double tap.
void DoubleTapItem(HWND dialog, int index) {
    TapItem(dialog, index);
    TapItem(dialog, index);
}

int FindItem(HWND dialog, const std::u16string& name) {
    LVFINDINFOW find{};
    find.flags = LVFI_STRING;
    find.psz = name.c_str();
    // A start of -1 searches from the first item; the result is -1 when no item has that exact
    // name.
    return int(SendDlgItemMessageW(dialog, IDC_CHOOSER_LIST, LVM_FINDITEMW, WPARAM(-1), LPARAM(&find)));
}

std::u16string ItemText(HWND dialog, int index, int subItem) {
    // Texts longer than MAX_PATH come back cut short.
    WCHAR text[MAX_PATH] = {};
    LVITEMW item{};
    item.iSubItem = subItem;
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    SendDlgItemMessageW(dialog, IDC_CHOOSER_LIST, LVM_GETITEMTEXTW, WPARAM(index), LPARAM(&item));
    return text;
}

std::vector<std::u16string> ItemNames(HWND dialog) {
    std::vector<std::u16string> names;
    int count = int(SendDlgItemMessageW(dialog, IDC_CHOOSER_LIST, LVM_GETITEMCOUNT, 0, 0));
    // One column-0 text per item, in list view order.
    for (int index = 0; index < count; ++index) names.push_back(ItemText(dialog, index));
    return names;
}

std::vector<std::u16string> ComboEntries(HWND dialog) {
    std::vector<std::u16string> entries;
    int count = int(SendDlgItemMessageW(dialog, IDC_CHOOSER_LEVELS, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        WCHAR text[MAX_PATH * 2] = {};
        SendDlgItemMessageW(dialog, IDC_CHOOSER_LEVELS, CB_GETLBTEXT, WPARAM(index), LPARAM(text));
        entries.push_back(text);
    }
    return entries;
}

}  // namespace chooser_test
