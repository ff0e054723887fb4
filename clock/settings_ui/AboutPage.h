// The About page: icon, version and rights notice, nothing to edit.
#pragma once

#include <windows.h>

namespace horlan {

INT_PTR CALLBACK AboutPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace horlan
