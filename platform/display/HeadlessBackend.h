// The memory screen: no window, nothing to show; the loop sleeps in poll().
#pragma once

#include "display/DisplayBackend.h"

namespace vlt::display {

class HeadlessBackend : public DisplayBackend {
public:
    bool isHeadless() const override { return true; }
    void present(const ScreenImage&) override {}
    void setCursor(CursorShape) override {}
    void beep() override {}

protected:
    void block(std::vector<pollfd>& fds, int timeoutMs) override;
};

}  // namespace vlt::display
