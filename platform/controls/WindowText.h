// A window's whole text, whatever its length.
#pragma once

#include <windows.h>

#include <string>

namespace vlt::controls {

std::u16string windowText(HWND window);

}  // namespace vlt::controls
