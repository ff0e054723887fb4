// How one stored text turns into a field and back.
#pragma once

#include <windows.h>

#include <cstdint>

namespace horlan {

// Longest text a stored value may produce, the NUL included.
constexpr int kSettingTextUnits = MAX_PATH;

// The _wtol rule: digits after optional blanks and sign, 0 when there are none.
void ReadDecimal(const WCHAR* text, int32_t& field);
// Skips the two characters of the "0x" the writer puts first; keeps the field when no digit
// follows or the text is too short to have them.
void ReadColor(const WCHAR* text, COLORREF& field);
void ReadPath(const WCHAR* text, WCHAR (&field)[MAX_PATH]);

void FormatDecimal(int32_t value, WCHAR (&text)[kSettingTextUnits]);
void FormatColor(COLORREF value, WCHAR (&text)[kSettingTextUnits]);
void FormatPath(const WCHAR (&path)[MAX_PATH], WCHAR (&text)[kSettingTextUnits]);

}  // namespace horlan
