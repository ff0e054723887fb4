// Posted messages of the one thread, and its quit request.
#pragma once

#include "user/MessageFilter.h"

#include <deque>
#include <optional>

namespace vlt::user {

class MessageQueue {
public:
    void post(const MSG& msg) { messages_.push_back(msg); }
    // The oldest message the filter accepts, removed from the queue when `remove`.
    std::optional<MSG> take(const MessageFilter& filter, bool remove);
    bool empty() const { return messages_.empty(); }
    void discardFor(HWND window);

    void postQuit(int exitCode);
    // The quit message once it is due, cleared when `remove`.
    std::optional<MSG> takeQuit(bool remove);

private:
    std::deque<MSG> messages_;
    bool quitPending_ = false;
    int quitCode_ = 0;
};

MessageQueue& messageQueue();

}  // namespace vlt::user
