// Reading native files that someone else may have put there: never blocks on a FIFO or device,
// never reads without end from /dev/zero.
#pragma once

#include "disk/FileStamp.h"

#include <fcntl.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vlt::disk {

// The most a file named on a command line may hold (a script, a .reg file to import): the
// registry file's own limit.
constexpr uint64_t kMaxNamedFileBytes = uint64_t(128) << 20;

// A regular file opened without blocking, for reading unless `openFlags` say otherwise (a file
// they create is made with mode 0666 less the umask); anything else fails to open with ENOENT,
// as if it were missing.
class RegularFile {
public:
    explicit RegularFile(const std::string& hostPath, int openFlags = O_RDONLY);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // The errno of a failed open or read.
    int error() const { return error_; }
    // What the path holds when it is not a regular file, when known (a socket cannot even be
    // opened, so it is looked up by name); 0 otherwise.
    mode_t kind() const { return kind_; }
    // The file opened, as it was when opened.
    const FileStamp& stamp() const { return stamp_; }
    // The descriptor, now the caller's to close.
    int release();

    // The whole file up to its size when opened: it may shrink meanwhile, never grows past it.
    // Null when it cannot be read, or with EFBIG when it held more than `maxBytes`.
    std::optional<std::string> readText(uint64_t maxBytes);
    std::optional<std::vector<uint8_t>> readBytes(uint64_t maxBytes);

private:
    template <typename Bytes>
    std::optional<Bytes> readAll(uint64_t maxBytes);

    int descriptor_ = -1;
    int error_ = 0;
    mode_t kind_ = 0;
    FileStamp stamp_;
};

// Why what is not a regular file cannot be read, e.g. "a pipe, not a regular file"; folders
// are named by their callers, who word them differently.
std::string notRegularReason(mode_t kind);

// A descriptor opened for reading without blocking, or -1 with errno set.
int openRegularFile(const std::string& hostPath);

// The whole file, or null with errno set: EFBIG when it holds more than `maxBytes`.
std::optional<std::vector<uint8_t>> readRegularFile(const std::string& hostPath, uint64_t maxBytes);

// The same for a file a person named, the whole file as text: on failure `why` says the real
// cause for a message, e.g. "a pipe, not a regular file", "larger than 128 MiB" or the system's
// "Permission denied".
int openRegularFile(const std::string& hostPath, std::string& why);
std::optional<std::string> readRegularText(const std::string& hostPath, uint64_t maxBytes, std::string& why);

}  // namespace vlt::disk
