// Reading host files that someone else may have put there: never blocks on a FIFO or device,
// never reads without end from /dev/zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vlt::files {

// The most a file named on a command line may hold (a script, a .reg file to import): the
// registry file's own limit.
constexpr uint64_t kMaxNamedFileBytes = uint64_t(128) << 20;

// A descriptor opened for reading without blocking, or -1 with errno set; anything but a regular
// file fails with ENOENT, as if it were missing.
int openRegularFile(const std::string& hostPath);

// The whole file, or null with errno set: EFBIG when it holds more than `maxBytes`.
std::optional<std::vector<uint8_t>> readRegularFile(const std::string& hostPath, uint64_t maxBytes);

// The same for a file a person named, the whole file as text: on failure `why` says the real
// cause for a message, e.g. "a pipe, not a regular file", "larger than 128 MiB" or the system's
// "Permission denied".
int openRegularFile(const std::string& hostPath, std::string& why);
std::optional<std::string> readRegularText(const std::string& hostPath, uint64_t maxBytes, std::string& why);

}  // namespace vlt::files
