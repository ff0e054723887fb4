// Whole files from the device's file system, for the loaders that take a file name.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace vlt::resources {

// The bytes of the file at a device path; null with the last error set when the path is
// malformed, the file is missing or not a regular file (a FIFO or device fails at once), cannot
// be read or is larger than any picture this platform decodes.
std::optional<std::vector<uint8_t>> readDeviceFile(LPCWSTR devicePath);

}  // namespace vlt::resources
