#include "user/MessageQueue.h"

#include <algorithm>

namespace vlt::user {

std::optional<PostedMessage> MessageQueue::take(const MessageFilter& filter, bool remove) {
    auto it = std::find_if(messages_.begin(), messages_.end(), [&](const PostedMessage& p) { return filter.accepts(p.msg); });
    if (it == messages_.end()) return std::nullopt;
    PostedMessage posted = *it;
    if (remove) messages_.erase(it);
    return posted;
}

void MessageQueue::discardFor(HWND window) {
    std::erase_if(messages_, [window](const PostedMessage& p) { return p.msg.hwnd == window; });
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
