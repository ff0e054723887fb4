/*
 * Opens a regular file and maps all of it read-only; the mapping is held until destruction.
 */
#include "disk/MappedFile.h"

#include "disk/RegularFile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vlt::disk {

std::unique_ptr<MappedFile> MappedFile::open(const std::string& hostPath, uint64_t maxBytes) {
    const int fd = openRegularFile(hostPath);
    if (fd < 0) return nullptr;
    struct stat info;
    void* data = MAP_FAILED;
    // A zero size skips mmap, so `data` stays MAP_FAILED and this error is reported.
    int error = EINVAL;  // an empty file has nothing to map
    if (fstat(fd, &info) != 0) error = errno;
    else if (uint64_t(info.st_size) > maxBytes) error = EFBIG;
    else if (info.st_size > 0 && (data = mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0)) == MAP_FAILED)
        error = errno;
    // The mapping outlives the descriptor, so the descriptor is closed at once. errno is set only
    // after this close, so close cannot overwrite it.
    close(fd);
    if (data == MAP_FAILED) {
        errno = error;
        return nullptr;
    }
    return std::unique_ptr<MappedFile>(new MappedFile(static_cast<const uint8_t*>(data), size_t(info.st_size)));
}

MappedFile::~MappedFile() { munmap(const_cast<uint8_t*>(data_), size_); }

}  // namespace vlt::disk
