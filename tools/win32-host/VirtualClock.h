// The time the modules see: set by the script, moved on only by it.
#pragma once

#include <windows.h>

namespace win32host {

void SetVirtualTime(const SYSTEMTIME& time);
void AdvanceVirtualMilliseconds(int milliseconds);
const SYSTEMTIME& VirtualTime();

// Points the module's import of GetLocalTime at the virtual clock; false if it imports none.
bool RedirectLocalTime(HMODULE module);

}  // namespace win32host
