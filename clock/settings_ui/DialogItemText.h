// Reading and writing the text of a dialog's control, and the number formats the sheet shows.
#pragma once

#include <windows.h>

#include <cstdint>

namespace horlan {

// Edit and combo texts are read with this limit, the NUL included.
constexpr int kItemTextUnits = 80;

void WriteItemText(HWND dialog, int id, const WCHAR* text);
// At most `units` - 1 characters and the NUL.
void ReadItemText(HWND dialog, int id, WCHAR* text, int units);
void WriteItemDecimal(HWND dialog, int id, int32_t value);
// The _wtol rule on the first 79 characters: no digits give 0.
int32_t ReadItemDecimal(HWND dialog, int id);

}  // namespace horlan
