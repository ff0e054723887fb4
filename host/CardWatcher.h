// Storage cards: folders given on the command line or by a script, and removable media as the
// mount table shows them. Every change is reported so the modules hear of it (OnDevice).
#pragma once

#include <functional>
#include <set>
#include <string>

namespace vlt::host {

class CardWatcher {
public:
    explicit CardWatcher(std::function<void()> changed) : changed_(std::move(changed)) {}
    ~CardWatcher();

    // False when the device refuses the name.
    bool insert(const std::string& name, const std::string& hostPath);
    // False when no card of that name is mapped.
    bool remove(const std::string& name);

    // Maps the removable mounts there are now and watches /proc/self/mounts for more.
    void watchMounts();

private:
    void rescanMounts();

    std::function<void()> changed_;
    std::set<std::string> mountCards_;  // names of the cards that come from mounts
    int mountsFd_ = -1;
};

}  // namespace vlt::host
