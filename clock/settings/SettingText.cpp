/*
 * Converts stored text to setting fields and back. Decimals use _wtol and wsprintfW. Colours are
 * hexadecimal written as 0x%08x and read after a two-character prefix. Paths are copied and cut to
 * MAX_PATH units.
 */
#include "settings/SettingText.h"

#include <cwchar>

namespace horlan {

void ReadDecimal(const WCHAR* text, int32_t& field) { field = int32_t(_wtol(text)); }

void ReadColor(const WCHAR* text, COLORREF& field) {
    if (lstrlenW(text) < 2) return;
    unsigned int value = 0;
    // For example, "0x00ff0000" scans "00ff0000" to 0x00FF0000.
    if (swscanf(text + 2, TEXT("%x"), &value) == 1) field = COLORREF(value);
}

void ReadPath(const WCHAR* text, WCHAR (&field)[MAX_PATH]) { lstrcpynW(field, text, MAX_PATH); }

void FormatDecimal(int32_t value, WCHAR (&text)[kSettingTextUnits]) { wsprintfW(text, TEXT("%d"), value); }

void FormatColor(COLORREF value, WCHAR (&text)[kSettingTextUnits]) { wsprintfW(text, TEXT("0x%08x"), value); }

void FormatPath(const WCHAR (&path)[MAX_PATH], WCHAR (&text)[kSettingTextUnits]) {
    lstrcpynW(text, path, kSettingTextUnits);
}

}  // namespace horlan
