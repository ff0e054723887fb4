// A window's whole text, whatever its length.
#pragma once

#include <windows.h>

#include <string>

namespace vlt::controls {

std::u16string windowText(HWND window);
// A copy of the NUL-terminated text a message points at; a null pointer is an empty text.
std::u16string textOf(LPCWSTR text);
std::u16string textOf(LPARAM text);

}  // namespace vlt::controls
