// Icons loaded from a module's resources are shared, as on the device: loading the same icon
// again hands back the same handle, and the icon lives until its module unloads.
#pragma once

#include <windows.h>

#include <functional>

namespace vlt::resources {

// The shared icon for (instance, name, size); `load` makes it the first time.
HICON sharedIcon(HINSTANCE instance, LPCWSTR name, int cx, int cy, const std::function<HICON()>& load);

}  // namespace vlt::resources
