// Posted messages of the one thread, and its quit request.
#pragma once

#include "user/KeyState.h"
#include "user/MessageFilter.h"

#include <deque>
#include <optional>

namespace vlt::user {

struct PostedMessage {
    MSG msg{};
    std::optional<KeyState> keys;  // input messages: the keys as they were when it came in
};

class MessageQueue {
public:
    void post(const MSG& msg) { messages_.push_back({msg, std::nullopt}); }
    void postInput(const MSG& msg, const KeyState& keys) { messages_.push_back({msg, keys}); }
    // The oldest message the filter accepts, removed from the queue when `remove`.
    std::optional<PostedMessage> take(const MessageFilter& filter, bool remove);
    bool empty() const { return messages_.empty(); }
    void discardFor(HWND window);

    void postQuit(int exitCode);
    // The quit message once it is due, cleared when `remove`.
    std::optional<MSG> takeQuit(bool remove);

private:
    std::deque<PostedMessage> messages_;
    bool quitPending_ = false;
    int quitCode_ = 0;
};

MessageQueue& messageQueue();

}  // namespace vlt::user
