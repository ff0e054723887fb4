#include "settings_ui/OptionPage.h"

#include "module/ModuleObjects.h"
#include "resource.h"
#include "settings_ui/ChooseFile.h"
#include "settings_ui/DialogItemText.h"
#include "settings_ui/DialogTrace.h"
#include "settings_ui/PageNotify.h"

namespace horlan {

namespace {

struct CheckBinding {
    int id;
    int32_t ClockSettings::*field;
};

constexpr CheckBinding kChecks[] = {
    {IDC_OPTION_SCALE, &ClockSettings::DrawScale},
    {IDC_OPTION_NUMBER, &ClockSettings::DrawNumber},
    {IDC_OPTION_TRANSMISSION, &ClockSettings::Transmission},
};

// The listed choices only suggest: the combo's edit field shows the value, listed or not.
struct ComboBinding {
    int id;
    int32_t ClockSettings::*field;
    int firstChoice;
    int lastChoice;
};

constexpr ComboBinding kCombos[] = {
    {IDC_OPTION_BOLD, &ClockSettings::NumBold, 1, 4},
    {IDC_OPTION_NUM_TYPE, &ClockSettings::NumType, 0, 2},
    {IDC_OPTION_ANIME, &ClockSettings::AnimeType, 0, 2},
};

void fillCombo(HWND page, const ComboBinding& combo) {
    HWND control = GetDlgItem(page, combo.id);
    for (int choice = combo.firstChoice; choice <= combo.lastChoice; ++choice) {
        WCHAR text[kItemTextUnits];
        wsprintfW(text, TEXT("%d"), choice);
        SendMessageW(control, CB_ADDSTRING, 0, LPARAM(text));
    }
    WriteItemDecimal(page, combo.id, clockSettings.*combo.field);
}

void browseFromEdit(HWND page) {
    WCHAR path[MAX_PATH];
    ReadItemText(page, IDC_OPTION_CLOCK_BMP, path, MAX_PATH);
    if (BrowseClockBitmap(page, path) == 1) WriteItemText(page, IDC_OPTION_CLOCK_BMP, path);
}

INT_PTR onCommand(HWND page, int id) {
    switch (id) {
    case IDOK: return ApplyOptionPage(page);
    case IDCANCEL: return TRUE;
    case IDC_OPTION_BROWSE: browseFromEdit(page); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

BOOL InitOptionPage(HWND page) {
    WriteItemText(page, IDC_OPTION_CLOCK_BMP, clockSettings.ClockBmp);
    for (const CheckBinding& check : kChecks)
        SendMessageW(GetDlgItem(page, check.id), BM_SETCHECK, WPARAM(clockSettings.*check.field), 0);
    for (const ComboBinding& combo : kCombos) fillCombo(page, combo);
    return TRUE;
}

BOOL ApplyOptionPage(HWND page) {
    ReadItemText(page, IDC_OPTION_CLOCK_BMP, clockSettings.ClockBmp, MAX_PATH);
    for (const CheckBinding& check : kChecks)
        clockSettings.*check.field = int32_t(SendMessageW(GetDlgItem(page, check.id), BM_GETCHECK, 0, 0));
    for (const ComboBinding& combo : kCombos) clockSettings.*combo.field = ReadItemDecimal(page, combo.id);
    return TRUE;
}

int BrowseClockBitmap(HWND page, WCHAR* path) {
    constexpr int kMustExist = 1;
    return ChooseFile(page, TEXT("Open"), path, kMustExist) == IDOK ? 1 : 0;
}

INT_PTR CALLBACK OptionPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    TraceDialogMessage("OptionPage", message, wParam, lParam);
    switch (message) {
    case WM_NOTIFY: return HandlePageNotify(page, *reinterpret_cast<const NMHDR*>(lParam));
    case WM_INITDIALOG: return InitOptionPage(page);
    case WM_COMMAND: return onCommand(page, LOWORD(wParam));
    default: return FALSE;
    }
}

}  // namespace horlan
