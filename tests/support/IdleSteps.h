// Test steps played one at a time whenever a message loop, the outer one or a modal one, is
// idle, as the host plays script commands. Should the steps run out with a dialog still open,
// the test fails and that dialog is cancelled, so no test hangs in a modal loop.
#pragma once

#include "display/CommandSource.h"

#include <windows.h>

#include <deque>
#include <functional>

namespace vlt::test {

class IdleSteps : public display::CommandSource {
public:
    // `openDialog` answers the dialog on top, or null when none is open.
    explicit IdleSteps(std::function<HWND()> openDialog) : openDialog_(std::move(openDialog)) {}

    std::deque<std::function<void()>> steps;
    bool armed = false;  // steps run only while a test has armed them

    // Runs `opening` (a tap that opens a dialog) with the steps armed, until every loop it
    // started has ended; steps left over then fail the test.
    void playAround(const std::function<void()>& opening);

    bool hasCommand() const override;
    void runNext() override;

private:
    std::function<HWND()> openDialog_;
};

}  // namespace vlt::test
