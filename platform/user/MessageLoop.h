// Where GetMessage and PeekMessage find their next message: posted messages, then the quit
// request, then paint, then timers; with nothing to do, the loop sleeps in the display back-end.
#pragma once

#include "user/MessageFilter.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace vlt::user {

class MessageLoop {
public:
    std::optional<MSG> next(const MessageFilter& filter, bool remove);
    // Blocks until a message the filter accepts arrives.
    MSG waitForMessage(const MessageFilter& filter);
    // Takes what the back-end has without sleeping.
    void pollDisplay();

    // Lets `ms` of time pass before script commands go on: on the virtual clock by stepping
    // from timer to timer, on the real clock by waiting.
    void letTimePass(uint64_t ms);

private:
    void sleepUntilWork();
    void stepVirtualTime();
    void connectDisplay();

    std::optional<uint64_t> timeTarget_;
    std::chrono::steady_clock::time_point lastLook_;  // real time the display was last polled while stepping
    bool connected_ = false;
};

MessageLoop& messageLoop();

}  // namespace vlt::user
