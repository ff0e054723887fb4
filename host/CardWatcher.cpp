#include "host/CardWatcher.h"

#include "display/Display.h"
#include "files/DeviceRoot.h"
#include "runtime/Utf.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace vlt::host {

namespace {

std::string canonical(const std::string& hostPath) { return std::filesystem::weakly_canonical(hostPath).string(); }

}  // namespace

CardWatcher::~CardWatcher() {
    if (!sizes_.empty()) files::setDiskSpaceSource({});
    if (mountsFd_ < 0) return;
    display::backend().unwatch(mountsFd_);
    close(mountsFd_);
}

bool CardWatcher::insert(const std::string& name, const std::string& hostPath, std::optional<files::DiskSpace> size) {
    if (!files::mapCard(toUtf16(name), hostPath)) return false;
    if (size) {
        sizes_[canonical(hostPath)] = *size;
        files::setDiskSpaceSource([this](const std::string& path) {
            const auto given = sizes_.find(canonical(path));
            return given != sizes_.end() ? std::optional(given->second) : files::fileSystemSpace(path);
        });
    }
    changed_();
    return true;
}

bool CardWatcher::remove(const std::string& name) {
    if (!files::unmapCard(toUtf16(name))) return false;
    mountCards_.erase(name);
    changed_();
    return true;
}

void CardWatcher::watchMounts() {
    rescanMounts();
    mountsFd_ = open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
    if (mountsFd_ < 0) return;
    // The kernel flags the mount table with POLLPRI | POLLERR whenever it changes.
    display::backend().watch(mountsFd_, POLLPRI, [this] {
        lseek(mountsFd_, 0, SEEK_SET);
        char drain[4096];
        while (read(mountsFd_, drain, sizeof drain) > 0) {
        }
        rescanMounts();
        changed_();
    });
}

void CardWatcher::rescanMounts() {
    std::set<std::string> present;
    for (const std::string& mount : files::findRemovableMounts()) {
        std::string name = std::filesystem::path(mount).filename().string();
        if (name.empty()) continue;
        present.insert(name);
        if (!mountCards_.count(name)) files::mapCard(toUtf16(name), mount);
    }
    for (const std::string& gone : mountCards_)
        if (!present.count(gone)) files::unmapCard(toUtf16(gone));
    mountCards_ = present;
}

}  // namespace vlt::host
