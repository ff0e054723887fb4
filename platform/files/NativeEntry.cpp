#include "files/NativeEntry.h"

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

std::optional<DeviceEntry> entryOf(const struct statx& info, std::u16string name) {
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

bool lookAt(const std::string& hostPath, int flags, struct statx& info) {
    return statx(AT_FDCWD, hostPath.c_str(), flags, STATX_BASIC_STATS | STATX_BTIME, &info) == 0;
}

}  // namespace

std::optional<DeviceEntry> describeNativeEntry(const std::string& hostPath, std::u16string name) {
    struct statx info;
    if (!lookAt(hostPath, 0, info)) return std::nullopt;
    return entryOf(info, std::move(name));
}

std::optional<DeviceEntry> describeListedEntry(const std::string& hostPath, std::u16string name,
                                               const std::function<bool()>& mayFollowLink) {
    struct statx info;
    if (!lookAt(hostPath, AT_SYMLINK_NOFOLLOW, info)) return std::nullopt;
    if (!S_ISLNK(info.stx_mode)) return entryOf(info, std::move(name));
    if (!mayFollowLink()) return std::nullopt;
    return describeNativeEntry(hostPath, std::move(name));
}

}  // namespace vlt::files
