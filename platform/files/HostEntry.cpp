#include "files/HostEntry.h"

#include "system/TimeCalendar.h"

#include <fcntl.h>
#include <cerrno>
#include <sys/stat.h>

namespace vlt::files {
namespace {

FILETIME fileTimeOf(const statx_timestamp& stamp) {
    const uint64_t ticks = calendar::fileTimeTicksFromMs(stamp.tv_sec * 1000) + stamp.tv_nsec / 100;
    return calendar::fileTimeFromTicks(ticks);
}

DWORD attributesOf(const struct statx& info) {
    if (S_ISDIR(info.stx_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    return FILE_ATTRIBUTE_ARCHIVE | (info.stx_mode & S_IWUSR ? 0 : FILE_ATTRIBUTE_READONLY);
}

}  // namespace

std::optional<DeviceEntry> describeHostEntry(const std::string& hostPath, std::u16string name) {
    struct statx info;
    if (statx(AT_FDCWD, hostPath.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return std::nullopt;
    if (!S_ISDIR(info.stx_mode) && !S_ISREG(info.stx_mode)) {
        errno = EACCES;  // pipes, sockets and devices have no place on the device
        return std::nullopt;
    }
    DeviceEntry entry;
    entry.name = std::move(name);
    entry.attributes = attributesOf(info);
    entry.creationTime = fileTimeOf(info.stx_mask & STATX_BTIME ? info.stx_btime : info.stx_mtime);
    entry.lastAccessTime = fileTimeOf(info.stx_atime);
    entry.lastWriteTime = fileTimeOf(info.stx_mtime);
    entry.size = S_ISDIR(info.stx_mode) ? 0 : info.stx_size;
    return entry;
}

}  // namespace vlt::files
