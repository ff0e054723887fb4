#include "files/DiskSpaceQuery.h"

#include <sys/statvfs.h>

#include <utility>

namespace vlt::files {
namespace {

DiskSpaceSource customSource;

}  // namespace

std::optional<DiskSpace> fileSystemSpace(const std::string& hostPath) {
    struct statvfs info;
    if (statvfs(hostPath.c_str(), &info) != 0) return std::nullopt;
    const uint64_t unit = info.f_frsize;
    return DiskSpace{info.f_bavail * unit, info.f_blocks * unit, info.f_bfree * unit};
}

void setDiskSpaceSource(DiskSpaceSource source) { customSource = std::move(source); }

std::optional<DiskSpace> diskSpaceOf(const std::string& hostPath) {
    return customSource ? customSource(hostPath) : fileSystemSpace(hostPath);
}

}  // namespace vlt::files
