#include "settings_ui/ColorPage.h"

#include "module/ModuleObjects.h"
#include "resource.h"
#include "settings_ui/ColorPicker.h"
#include "settings_ui/DialogItemText.h"
#include "settings_ui/DialogTrace.h"
#include "settings_ui/PageNotify.h"

#include <cwchar>

namespace horlan {

namespace {

struct ColorSlot {
    int pickButton;
    int edit;
    COLORREF ClockSettings::*setting;
};

constexpr ColorSlot kSlots[] = {
    {IDC_COLOR_LONG_PICK, IDC_COLOR_LONG, &ClockSettings::ColorLong},
    {IDC_COLOR_SHORT_PICK, IDC_COLOR_SHORT, &ClockSettings::ColorShort},
    {IDC_COLOR_SCALE_PICK, IDC_COLOR_SCALE, &ClockSettings::ColorScale},
    {IDC_COLOR_NUMBER_PICK, IDC_COLOR_NUMBER, &ClockSettings::ColorNumber},
};
constexpr int kSlotCount = sizeof(kSlots) / sizeof(kSlots[0]);

// The page's copies of the four colours, in slot order; they reach the settings only on apply.
COLORREF workingColors[kSlotCount];

void writeColor(HWND page, int edit, COLORREF color) {
    WCHAR text[kItemTextUnits];
    wsprintfW(text, TEXT("%06X"), color);
    WriteItemText(page, edit, text);
}

// Leaves `color` as it was when the edit holds no hexadecimal number.
void scanColor(HWND page, int edit, COLORREF& color) {
    WCHAR text[kItemTextUnits];
    ReadItemText(page, edit, text, kItemTextUnits);
    unsigned int value = 0;
    if (swscanf(text, TEXT("%x"), &value) == 1) color = COLORREF(value);
}

BOOL initPage(HWND page) {
    for (int i = 0; i < kSlotCount; ++i) {
        workingColors[i] = clockSettings.*kSlots[i].setting;
        writeColor(page, kSlots[i].edit, workingColors[i]);
    }
    return TRUE;
}

// The picker starts from the edit's text, or from the slot's working colour when the text is
// no number.
void pickInto(HWND page, int slot) {
    COLORREF seed = workingColors[slot];
    scanColor(page, kSlots[slot].edit, seed);
    writeColor(page, kSlots[slot].edit, PickColor(page, seed));
}

BOOL applyPage(HWND page) {
    for (int i = 0; i < kSlotCount; ++i) scanColor(page, kSlots[i].edit, workingColors[i]);
    for (int i = 0; i < kSlotCount; ++i) clockSettings.*kSlots[i].setting = workingColors[i];
    return TRUE;
}

INT_PTR onCommand(HWND page, int id) {
    if (id == IDOK) return applyPage(page);
    if (id == IDCANCEL) return TRUE;
    for (int i = 0; i < kSlotCount; ++i)
        if (id == kSlots[i].pickButton) pickInto(page, i);
    return FALSE;
}

}  // namespace

INT_PTR CALLBACK ColorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    TraceDialogMessage("ColorPage", message, wParam, lParam);
    switch (message) {
    case WM_NOTIFY: return HandlePageNotify(page, *reinterpret_cast<const NMHDR*>(lParam));
    case WM_INITDIALOG: return initPage(page);
    case WM_COMMAND: return onCommand(page, LOWORD(wParam));
    default: return FALSE;
    }
}

}  // namespace horlan
