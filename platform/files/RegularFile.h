// Reading host files that someone else may have put there: never blocks on a FIFO or device,
// never reads without end from /dev/zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vlt::files {

// A descriptor opened for reading without blocking, or -1 with errno set; anything but a regular
// file fails with ENOENT, as if it were missing.
int openRegularFile(const std::string& hostPath);

// The whole file, or null with errno set: EFBIG when it holds more than `maxBytes`.
std::optional<std::vector<uint8_t>> readRegularFile(const std::string& hostPath, uint64_t maxBytes);

}  // namespace vlt::files
