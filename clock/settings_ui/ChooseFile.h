// The clock's file chooser, as the settings sheet's "..." button reaches it.
#pragma once

#include <windows.h>

namespace horlan {

// Runs the chooser modally. `path` (MAX_PATH units) holds the starting path and, only when the
// result is IDOK, the chosen one. The result is the dialog's end code, or the platform's failure
// code when the dialog could not be made.
INT_PTR ChooseFile(HWND owner, const WCHAR* caption, WCHAR* path, int mustExist);

}  // namespace horlan
