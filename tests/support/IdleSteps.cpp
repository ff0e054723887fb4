#include "support/IdleSteps.h"

#include <gtest/gtest.h>

namespace vlt::test {

bool IdleSteps::hasCommand() const { return armed && (!steps.empty() || openDialog_()); }

void IdleSteps::runNext() {
    if (steps.empty()) {
        ADD_FAILURE() << "the steps ran out with a dialog open";
        PostMessageW(openDialog_(), WM_COMMAND, IDCANCEL, 0);
        return;
    }
    std::function<void()> step = std::move(steps.front());
    steps.pop_front();
    step();
}

}  // namespace vlt::test
