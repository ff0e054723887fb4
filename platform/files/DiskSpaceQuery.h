// Disk space of a host folder, from statvfs or the source a test put in its place.
#pragma once

#include "files/DeviceRoot.h"

namespace vlt::files {

std::optional<DiskSpace> diskSpaceOf(const std::string& hostPath);

}  // namespace vlt::files
