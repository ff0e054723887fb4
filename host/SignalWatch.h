// SIGHUP, SIGINT and SIGTERM end the host the clean way: they wake the loop, which closes the
// window so that every module saves. A second one, or the loop not answering the first within
// kPatienceSeconds, ends the process at once; registry saves replace the file whole, so it
// stays whole either way.
#pragma once

#include <functional>

namespace vlt::host {

class SignalWatch {
public:
    static constexpr unsigned kPatienceSeconds = 3;

    explicit SignalWatch(std::function<void()> onSignal);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

private:
    void answer();

    std::function<void()> onSignal_;
};

}  // namespace vlt::host
