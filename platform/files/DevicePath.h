// A device path taken apart into the names it walks through, and the names the device accepts.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlt::files {

// Names from the root down, split at "\\" or "/"; "." and empty names (doubled or trailing
// separators) drop out, ".." takes back the name before it but never climbs above the root, and
// trailing dots and spaces are dropped from each name, as the device's file system does. Null
// with `error` set for a path that holds a name the device refuses (ERROR_INVALID_NAME).
std::optional<std::vector<std::u16string>> splitDevicePath(std::u16string_view devicePath, DWORD& error);

// Where the last "\\" or "/" of a path is, or npos.
size_t lastSeparator(std::u16string_view path);

// A name the device's file system can hold as it stands: not empty, not "." or "..", none of
// \ / : * ? " < > | or control characters, no trailing dot or space, at most 255 characters.
// Host entries with other names are neither listed nor reachable.
bool isDeviceName(std::u16string_view name);

// The device's name for a host entry: null unless the host name is UTF-8 and a device name.
std::optional<std::u16string> deviceNameOf(const std::string& hostName);

}  // namespace vlt::files
