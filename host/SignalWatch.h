// SIGHUP, SIGINT and SIGTERM end the host the clean way: they wake the loop, which closes the
// window so that every module saves. A second one ends the process at once, and so does a loop
// that does not answer the first: one that spends kPatienceCpuSeconds of the process's CPU time
// elsewhere (spinning), or kPatienceWallSeconds in all (blocked). The CPU bound is the tight one,
// so that a busy machine that starves the host does not cost the modules their saves. Registry
// saves replace the file whole, so it stays whole either way.
#pragma once

#include <functional>

namespace vlt::host {

class SignalWatch {
public:
    static constexpr unsigned kPatienceCpuSeconds = 3;
    static constexpr unsigned kPatienceWallSeconds = 30;

    explicit SignalWatch(std::function<void()> onSignal);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

private:
    void answer();

    std::function<void()> onSignal_;
};

}  // namespace vlt::host
