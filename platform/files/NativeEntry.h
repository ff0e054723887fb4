// What the device shows of one native file or folder: name, attributes, times and size.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vlt::files {

struct DeviceEntry {
    std::u16string name;
    DWORD attributes = 0;
    FILETIME creationTime{}, lastAccessTime{}, lastWriteTime{};
    uint64_t size = 0;
};

// Null, with errno set, when the native entry cannot be read or is neither file nor folder;
// symlinks are followed.
std::optional<DeviceEntry> describeNativeEntry(const std::string& hostPath, std::u16string name);

// The same for an entry met in a folder listing, looked at once unless it is a symlink, which
// is followed only when `mayFollowLink` says so.
std::optional<DeviceEntry> describeListedEntry(const std::string& hostPath, std::u16string name,
                                               const std::function<bool()>& mayFollowLink);

}  // namespace vlt::files
