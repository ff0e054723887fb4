// While a card is shown the host ticks every second, and its modules ask the disk the same
// things each time: the root's listing and the cards' disk space. While a TickScan lives, those
// answers come from the last tick's when nothing can have changed since: the same cards are
// mapped, the root and card folders keep their identity and change times, and less than a real
// second has passed. A virtual clock racing through hours then reads the disk about once a real
// second, and a card mapped, unmapped or removed on disk is still seen at the very next tick.
#pragma once

#include "files/DeviceRoot.h"
#include "files/NativeEntry.h"
#include "files/PathResolver.h"

#include <optional>
#include <string>
#include <vector>

namespace vlt::files {

class TickScan {
public:
    TickScan();
    ~TickScan();
    TickScan(const TickScan&) = delete;
    TickScan& operator=(const TickScan&) = delete;

    // What listFolder and the disk space query give; reused only while a TickScan lives.
    static std::optional<std::vector<DeviceEntry>> rootListing(const ResolvedPath& root);
    static std::optional<DiskSpace> diskSpace(const std::string& hostPath);
};

}  // namespace vlt::files
