// A device path taken apart into the names it walks through.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlt::files {

// Names from the root down; "." and empty names (doubled or trailing backslashes) drop out.
// Null for a path that could climb out ("..") or that no device name could hold ("/", NUL).
std::optional<std::vector<std::u16string>> splitDevicePath(std::u16string_view devicePath);

// One name that may stand in a folder: not empty, not "." or "..", no "/", "\" or NUL.
bool isPlainName(std::u16string_view name);

}  // namespace vlt::files
