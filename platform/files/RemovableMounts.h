// Removable media among the host's mounts, found where desktops mount them.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace vlt::files {

// Mount points under /media, /run/media and /mnt in a table laid out as /proc/self/mounts.
std::vector<std::string> removableMountsIn(std::istream& mountTable);

}  // namespace vlt::files
