// A top-level window standing in for the host's, whose pending refresh area tests can read.
#pragma once

#include <windows.h>

namespace cardgauge::test {

class HostWindow {
public:
    HostWindow();
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND handle() const { return window_; }
    // The area invalidated since the last call (empty when none), which is then validated.
    RECT takeInvalidArea();

private:
    HWND window_ = nullptr;
};

}  // namespace cardgauge::test
