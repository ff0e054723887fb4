/*
 * Opens paths as regular files without blocking, and reads them whole up to their size at open.
 * Every failure is kept as an errno value plus, when known, the kind of thing that stood at the
 * path. The free functions open a RegularFile, copy its error into errno, and optionally word the
 * cause for a person.
 */
#include "disk/RegularFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vlt::disk {
namespace {

std::string describeFailure(mode_t kind, int error, uint64_t maxBytes) {
    if (S_ISDIR(kind)) return std::strerror(EISDIR);
    if (kind != 0) return notRegularReason(kind);
    // A limit that is a whole number of MiB is worded in MiB; for example, 128 << 20 gives "larger
    // than 128 MiB".
    if (error == EFBIG && maxBytes % (1u << 20) == 0) return "larger than " + std::to_string(maxBytes >> 20) + " MiB";
    if (error == EFBIG) return "larger than " + std::to_string(maxBytes) + " bytes";
    return std::strerror(error);
}

}  // namespace

RegularFile::RegularFile(const std::string& hostPath, int openFlags) {
    struct stat info;
    // O_NONBLOCK keeps opening a FIFO from waiting for a writer.
    const int fd = open(hostPath.c_str(), openFlags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        error_ = errno;
        // Only ENXIO leads to a stat of the path, which learns what stands there (for a socket,
        // say) before the failure is reported as ENOENT.
        if (error_ != ENXIO) return;
        if (stat(hostPath.c_str(), &info) == 0) kind_ = info.st_mode;
        error_ = ENOENT;
        return;
    }
    // Only a regular file keeps its descriptor; its stamp records the size that later bounds
    // readAll.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        descriptor_ = fd;
        stamp_ = FileStamp::of(info);
        return;
    }
    kind_ = info.st_mode;
    close(fd);
    error_ = ENOENT;
}

RegularFile::~RegularFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

int RegularFile::release() {
    const int fd = descriptor_;
    descriptor_ = -1;
    return fd;
}

std::optional<std::string> RegularFile::readText(uint64_t maxBytes) { return readAll<std::string>(maxBytes); }

std::optional<std::vector<uint8_t>> RegularFile::readBytes(uint64_t maxBytes) {
    return readAll<std::vector<uint8_t>>(maxBytes);
}

template <typename Bytes>
std::optional<Bytes> RegularFile::readAll(uint64_t maxBytes) {
    if (descriptor_ < 0) return std::nullopt;
    if (uint64_t(stamp_.size()) > maxBytes) {
        error_ = EFBIG;
        return std::nullopt;
    }
    Bytes bytes(size_t(stamp_.size()), 0);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(descriptor_, bytes.data() + done, bytes.size() - done);
        // An interrupted read is retried.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error_ = errno;
            return std::nullopt;
        }
        // A file that shrank since it was opened ends the read early, and the buffer is cut to
        // what was read.
        if (n == 0) break;
        done += size_t(n);
    }
    bytes.resize(done);
    return bytes;
}

std::string notRegularReason(mode_t kind) {
    if (S_ISFIFO(kind)) return "a pipe, not a regular file";
    if (S_ISCHR(kind) || S_ISBLK(kind)) return "a device, not a regular file";
    if (S_ISSOCK(kind)) return "a socket, not a regular file";
    return "not a regular file";
}

int openRegularFile(const std::string& hostPath) {
    RegularFile file(hostPath);
    // errno is set from the file's own record so callers see the open's cause.
    errno = file.error();
    return file.release();
}

std::optional<std::vector<uint8_t>> readRegularFile(const std::string& hostPath, uint64_t maxBytes) {
    RegularFile file(hostPath);
    auto bytes = file.readBytes(maxBytes);
    errno = file.error();
    return bytes;
}

int openRegularFile(const std::string& hostPath, std::string& why) {
    RegularFile file(hostPath);
    if (!file.isOpen()) why = describeFailure(file.kind(), file.error(), 0);
    errno = file.error();
    return file.release();
}

std::optional<std::string> readRegularText(const std::string& hostPath, uint64_t maxBytes, std::string& why) {
    RegularFile file(hostPath);
    auto text = file.readText(maxBytes);
    if (!text) why = describeFailure(file.kind(), file.error(), maxBytes);
    errno = file.error();
    return text;
}

}  // namespace vlt::disk
