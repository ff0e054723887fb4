#include "host/RegistryWatch.h"

#include "display/Display.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

namespace vlt::host {

RegistryWatch::RegistryWatch(const std::string& path, std::function<void()> touched) : touched_(std::move(touched)) {
    // Saves write through a symbolic link to its target, so the target's folder is the one to watch.
    std::error_code error;
    std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    if (error) file = path;
    name_ = file.filename().string();
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return;
    const uint32_t changes = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_ATTRIB;
    if (inotify_add_watch(fd_, file.parent_path().c_str(), changes) < 0) {
        close(fd_);
        fd_ = -1;
        return;
    }
    display::backend().watch(fd_, POLLIN, [this] { drain(); });
}

RegistryWatch::~RegistryWatch() {
    if (fd_ < 0) return;
    display::backend().unwatch(fd_);
    close(fd_);
}

void RegistryWatch::drain() {
    alignas(inotify_event) char events[4096];
    bool mine = false;
    for (ssize_t size; (size = read(fd_, events, sizeof events)) > 0;) {
        for (char* at = events; at < events + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len && name_ == event->name) mine = true;
            at += sizeof(inotify_event) + event->len;
        }
    }
    if (mine) touched_();
}

}  // namespace vlt::host
