// Key names a script may use, as virtual-key codes.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace vlt::host {

// Tab, Enter, Escape, … (any case), or one letter or digit.
std::optional<BYTE> virtualKeyNamed(const std::string& name);

}  // namespace vlt::host
