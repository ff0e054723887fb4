// The device's file system as host folders: the root "\" and the storage cards mapped into it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlt::files {

void setRootPath(const std::string& hostPath);  // the device root "\"
// Default $VLT_ROOT, else $XDG_DATA_HOME/veltrand/root, else ~/.local/share/veltrand/root.
std::string rootPath();

// A storage card folder "\name"; false when the device could not reach it by that name.
bool mapCard(const std::u16string& name, const std::string& hostPath);
bool unmapCard(const std::u16string& name);
std::vector<std::pair<std::u16string, std::string>> cards();

// Null when the device path would escape the mapped folders or is malformed.
std::optional<std::string> hostPathFor(std::u16string_view devicePath);

// Mount points under /media, /run/media and /mnt from /proc/self/mounts.
std::vector<std::string> findRemovableMounts();

// Lets tests give card folders exact sizes without filling disks.
struct DiskSpace {
    uint64_t availableToCaller, totalBytes, totalFree;
};
using DiskSpaceSource = std::function<std::optional<DiskSpace>(const std::string& hostPath)>;
void setDiskSpaceSource(DiskSpaceSource source);  // empty function = statvfs (the default)
// The default source, for a source that answers only some folders itself.
std::optional<DiskSpace> fileSystemSpace(const std::string& hostPath);

// Find handles open right now.
int openFindCount();

}  // namespace vlt::files
