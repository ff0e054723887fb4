/*
 * Thin wrappers that move text and decimal numbers between a dialog's controls and caller buffers,
 * each control found by its id.
 */
#include "settings_ui/DialogItemText.h"

namespace horlan {

void WriteItemText(HWND dialog, int id, const WCHAR* text) { SetWindowTextW(GetDlgItem(dialog, id), text); }

void ReadItemText(HWND dialog, int id, WCHAR* text, int units) {
    // Cleared first, so a read that fails leaves an empty string rather than whatever the buffer
    // held.
    text[0] = 0;
    GetWindowTextW(GetDlgItem(dialog, id), text, units);
}

void WriteItemDecimal(HWND dialog, int id, int32_t value) {
    WCHAR text[kItemTextUnits];
    wsprintfW(text, TEXT("%d"), value);
    WriteItemText(dialog, id, text);
}

int32_t ReadItemDecimal(HWND dialog, int id) {
    WCHAR text[kItemTextUnits];
    ReadItemText(dialog, id, text, kItemTextUnits);
    return int32_t(_wtol(text));
}

}  // namespace horlan
