// The Color page: the clock's four colours as hexadecimal text, each with a picker button.
#pragma once

#include <windows.h>

namespace horlan {

INT_PTR CALLBACK ColorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace horlan
