#include "user/MessageQueue.h"

#include <algorithm>

namespace vlt::user {

std::optional<MSG> MessageQueue::take(const MessageFilter& filter, bool remove) {
    auto it = std::find_if(messages_.begin(), messages_.end(), [&](const MSG& m) { return filter.accepts(m); });
    if (it == messages_.end()) return std::nullopt;
    MSG msg = *it;
    if (remove) messages_.erase(it);
    return msg;
}

void MessageQueue::discardFor(HWND window) {
    std::erase_if(messages_, [window](const MSG& m) { return m.hwnd == window; });
}

void MessageQueue::postQuit(int exitCode) {
    quitPending_ = true;
    quitCode_ = exitCode;
}

std::optional<MSG> MessageQueue::takeQuit(bool remove) {
    if (!quitPending_) return std::nullopt;
    if (remove) quitPending_ = false;
    MSG msg{};
    msg.message = WM_QUIT;
    msg.wParam = WPARAM(quitCode_);
    return msg;
}

MessageQueue& messageQueue() {
    static MessageQueue queue;
    return queue;
}

}  // namespace vlt::user
