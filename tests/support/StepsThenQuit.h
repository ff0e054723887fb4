// Test steps standing in for a script: each runs when the message loop has nothing else to do,
// as script commands do; once they are done and the loop is idle again, the loop is told to end.
#pragma once

#include "display/CommandSource.h"

#include <deque>
#include <functional>

namespace vlt::test {

class StepsThenQuit : public display::CommandSource {
public:
    explicit StepsThenQuit(std::deque<std::function<void()>> steps) : steps_(std::move(steps)) {}
    bool hasCommand() const override { return !finished_; }
    void runNext() override;

private:
    std::deque<std::function<void()>> steps_;
    bool finished_ = false;
};

}  // namespace vlt::test
