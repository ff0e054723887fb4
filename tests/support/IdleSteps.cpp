#include "support/IdleSteps.h"

#include "support/DeviceInput.h"

#include <gtest/gtest.h>

namespace vlt::test {

void IdleSteps::playAround(const std::function<void()>& opening) {
    armed = true;
    opening();
    pumpMessages();
    armed = false;
    EXPECT_TRUE(steps.empty()) << steps.size() << " steps left when the dialogs closed";
    steps.clear();
}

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
