// SIGINT and SIGTERM end the host the clean way: they wake the loop, which closes the window.
#pragma once

#include <functional>

namespace vlt::host {

class SignalWatch {
public:
    explicit SignalWatch(std::function<void()> onSignal);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

private:
    std::function<void()> onSignal_;
};

}  // namespace vlt::host
