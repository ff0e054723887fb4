// Replaces one entry of a loaded module's import address table.
#pragma once

#include <windows.h>

namespace win32host {

// The module's import of `dll`!`function` now calls `replacement`; false if it has none.
bool PatchImport(HMODULE module, const char* dll, const char* function, void* replacement);

}  // namespace win32host
