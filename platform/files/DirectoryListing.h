// The entries of one device folder, as FindFirstFileW walks them.
#pragma once

#include "files/NativeEntry.h"
#include "files/PathResolver.h"

#include <vector>

namespace vlt::files {

// Sorted by name ignoring case; the root also lists the mapped cards, which hide real folders of
// the same name. Leaves out what the device could not address: names longer than MAX_PATH - 1
// units or not valid UTF-8, and symlinks that leave the folder's root or card.
// Null, with errno set, when the folder cannot be read.
std::optional<std::vector<DeviceEntry>> listFolder(const ResolvedPath& folder);

// The card folder "\name" as the root lists it; null when its native folder is gone.
std::optional<DeviceEntry> describeCard(const std::u16string& name, const std::string& hostPath);

}  // namespace vlt::files
