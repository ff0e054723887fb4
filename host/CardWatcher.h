// Storage cards: folders given on the command line or by a script, and removable media as the
// mount table shows them. Every change is reported so the modules hear of it (OnDevice).
#pragma once

#include "files/DeviceRoot.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace vlt::host {

class CardWatcher {
public:
    explicit CardWatcher(std::function<void()> changed) : changed_(std::move(changed)) {}
    ~CardWatcher();

    // False when the device refuses the name. A card given a size reports it as its disk space
    // whatever the folder's file system holds, so scripts see the same figures everywhere.
    bool insert(const std::string& name, const std::string& hostPath, std::optional<files::DiskSpace> size = {});
    // False when no card of that name is mapped.
    bool remove(const std::string& name);

    // Maps the removable mounts there are now and watches /proc/self/mounts for more.
    void watchMounts();

private:
    void rescanMounts();

    std::function<void()> changed_;
    std::set<std::string> mountCards_;  // names of the cards that come from mounts
    std::map<std::string, files::DiskSpace> sizes_;  // by the card folder's canonical host path
    int mountsFd_ = -1;
};

}  // namespace vlt::host
