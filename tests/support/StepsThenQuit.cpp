#include "support/StepsThenQuit.h"

#include <windows.h>

namespace vlt::test {

void StepsThenQuit::runNext() {
    if (steps_.empty()) {
        finished_ = true;
        PostQuitMessage(0);
        return;
    }
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
}

}  // namespace vlt::test
