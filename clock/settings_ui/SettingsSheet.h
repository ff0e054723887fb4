// The clock's settings sheet, as the clock's corner tap reaches it.
#pragma once

#include <windows.h>

namespace horlan {

// Shows the Option, Color and About pages modally; OK applies every page that was shown to the
// clock's settings in memory. PropertySheetW's answer: 1 after OK, 0 after Cancel, -1 when the
// sheet could not be shown.
int RunSettingsSheet();

int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM parameter);

}  // namespace horlan
