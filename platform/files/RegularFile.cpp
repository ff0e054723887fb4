#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vlt::files {
namespace {

// Reads up to the size measured at open: the file may shrink meanwhile, never grows past it.
std::optional<std::vector<uint8_t>> readAll(int fd, uint64_t maxBytes) {
    struct stat info;
    if (fstat(fd, &info) != 0) return std::nullopt;
    if (uint64_t(info.st_size) > maxBytes) {
        errno = EFBIG;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size_t(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += size_t(n);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

int openRegularFile(const std::string& hostPath) {
    const int fd = open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && errno == ENXIO) errno = ENOENT;  // a socket, or a device without its driver
    if (fd < 0) return -1;
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
    close(fd);
    errno = ENOENT;
    return -1;
}

std::optional<std::vector<uint8_t>> readRegularFile(const std::string& hostPath, uint64_t maxBytes) {
    const int fd = openRegularFile(hostPath);
    if (fd < 0) return std::nullopt;
    auto bytes = readAll(fd, maxBytes);
    const int error = errno;
    close(fd);
    errno = error;
    return bytes;
}

}  // namespace vlt::files
