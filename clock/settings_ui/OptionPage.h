// The Option page: background picture, drawing switches and the three small numeric choices.
#pragma once

#include <windows.h>

namespace horlan {

INT_PTR CALLBACK OptionPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Shows the clock's settings in the page's controls.
BOOL InitOptionPage(HWND page);
// Takes the controls' values back into the clock's settings.
BOOL ApplyOptionPage(HWND page);
// Runs the file chooser from `path` (MAX_PATH units); 1 with the chosen full path in `path`,
// else 0 with `path` as it was.
int BrowseClockBitmap(HWND page, WCHAR* path);

}  // namespace horlan
