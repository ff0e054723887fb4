#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vlt::files {
namespace {

// Reads up to the size measured at open: the file may shrink meanwhile, never grows past it.
template <typename Bytes>
std::optional<Bytes> readAll(int fd, uint64_t maxBytes) {
    struct stat info;
    if (fstat(fd, &info) != 0) return std::nullopt;
    if (uint64_t(info.st_size) > maxBytes) {
        errno = EFBIG;
        return std::nullopt;
    }
    Bytes bytes(size_t(info.st_size), 0);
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

// Opens without blocking. Anything but a regular file fails with ENOENT, its type in `kind`
// when known (a socket cannot even be opened, so it is looked up by name).
int openChecked(const std::string& hostPath, mode_t& kind) {
    kind = 0;
    struct stat info;
    const int fd = open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENXIO) return -1;
        if (stat(hostPath.c_str(), &info) == 0) kind = info.st_mode;
        errno = ENOENT;
        return -1;
    }
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
    kind = info.st_mode;
    close(fd);
    errno = ENOENT;
    return -1;
}

std::string describeFailure(mode_t kind, int error, uint64_t maxBytes) {
    if (S_ISDIR(kind)) return std::strerror(EISDIR);
    if (S_ISFIFO(kind)) return "a pipe, not a regular file";
    if (S_ISCHR(kind) || S_ISBLK(kind)) return "a device, not a regular file";
    if (S_ISSOCK(kind)) return "a socket, not a regular file";
    if (kind != 0) return "not a regular file";
    if (error == EFBIG && maxBytes % (1u << 20) == 0) return "larger than " + std::to_string(maxBytes >> 20) + " MiB";
    if (error == EFBIG) return "larger than " + std::to_string(maxBytes) + " bytes";
    return std::strerror(error);
}

template <typename Bytes>
std::optional<Bytes> readChecked(const std::string& hostPath, uint64_t maxBytes, mode_t& kind) {
    const int fd = openChecked(hostPath, kind);
    if (fd < 0) return std::nullopt;
    auto bytes = readAll<Bytes>(fd, maxBytes);
    const int error = errno;
    close(fd);
    errno = error;
    return bytes;
}

}  // namespace

int openRegularFile(const std::string& hostPath) {
    mode_t kind;
    return openChecked(hostPath, kind);
}

std::optional<std::vector<uint8_t>> readRegularFile(const std::string& hostPath, uint64_t maxBytes) {
    mode_t kind;
    return readChecked<std::vector<uint8_t>>(hostPath, maxBytes, kind);
}

int openRegularFile(const std::string& hostPath, std::string& why) {
    mode_t kind;
    const int fd = openChecked(hostPath, kind);
    if (fd < 0) why = describeFailure(kind, errno, 0);
    return fd;
}

std::optional<std::string> readRegularText(const std::string& hostPath, uint64_t maxBytes, std::string& why) {
    mode_t kind;
    auto text = readChecked<std::string>(hostPath, maxBytes, kind);
    if (!text) why = describeFailure(kind, errno, maxBytes);
    return text;
}

}  // namespace vlt::files
