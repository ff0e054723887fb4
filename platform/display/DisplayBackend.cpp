/*
 * Shared back-end logic: it keeps the event sink, end handler, command source and watched
 * descriptors, and turns a wait into one call to the subclass's block followed by dispatch.
 */
#include "display/DisplayBackend.h"

#include <algorithm>
#include <climits>

namespace vlt::display {

void DisplayBackend::takeOver(DisplayBackend& previous) {
    sink_ = std::move(previous.sink_);
    end_ = std::move(previous.end_);
    // Only the pointer to the command source is copied; the back-end does not own it.
    commands_ = previous.commands_;
    watches_ = std::move(previous.watches_);
}

void DisplayBackend::watch(int fd, short events, std::function<void()> onReady) {
    // Watching a descriptor again replaces its earlier callback, so there is at most one watch per
    // descriptor.
    unwatch(fd);
    watches_.push_back({fd, events, std::move(onReady)});
}

void DisplayBackend::unwatch(int fd) {
    std::erase_if(watches_, [fd](const Watch& w) { return w.fd == fd; });
}

void DisplayBackend::inject(const DeviceEvent& event) {
    if (sink_) sink_(event);
}

void DisplayBackend::requestEnd(EndRequest why) {
    // A handler, when set, takes the request; otherwise a Close device event goes to the sink.
    if (end_) return end_(why);
    DeviceEvent close;
    close.kind = DeviceEvent::Kind::Close;
    inject(close);
}

std::vector<pollfd> DisplayBackend::descriptors(bool commandsAllowed) const {
    std::vector<pollfd> fds;
    for (const Watch& w : watches_) fds.push_back({w.fd, w.events, 0});
    if (commandsAllowed && commands_ && commands_->fd() >= 0) fds.push_back({commands_->fd(), POLLIN, 0});
    return fds;
}

void DisplayBackend::dispatchReady(const std::vector<pollfd>& fds) {
    for (const pollfd& p : fds) {
        if (!p.revents) continue;
        if (commands_ && p.fd == commands_->fd()) {
            commands_->onReadable();
        } else {
            auto it = std::find_if(watches_.begin(), watches_.end(), [&](const Watch& w) { return w.fd == p.fd; });
            if (it != watches_.end()) it->onReady();
        }
    }
}

void DisplayBackend::wait(std::optional<uint64_t> timeoutMs, bool commandsAllowed) {
    bool commandReady = commandsAllowed && commands_ && commands_->hasCommand();
    int sleepMs = -1;
    // A command already waiting makes the poll return at once instead of sleeping.
    if (commandReady) sleepMs = 0;
    else if (timeoutMs) sleepMs = int(std::min<uint64_t>(*timeoutMs, INT_MAX));
    std::vector<pollfd> fds = descriptors(commandsAllowed);
    block(fds, sleepMs);
    // A zero-timeout poll does not count as a sleep in wakeUps.
    if (sleepMs != 0) ++wakeUps_;
    dispatchReady(fds);
    // At most one command runs per wait, after the ready descriptors are handled.
    if (commandsAllowed && commands_ && commands_->hasCommand()) commands_->runNext();
}

}  // namespace vlt::display
