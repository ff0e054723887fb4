// The caption's OK button follows the pen as any push button does: drawn pressed while the pen
// is on it, acting only when the pen is lifted there.
#pragma once

#include "user/Window.h"

namespace vlt::user {

class OkButtonTracker {
public:
    explicit OkButtonTracker(Window& window) : window_(window), handle_(window.handle()) {}

    // Holds the stylus until it is lifted or the capture is taken away; true when it was
    // lifted on the button.
    bool track();

private:
    // False when a quit request ends the wait; it is left for the outer loop.
    bool nextPenMessage(MSG& msg);
    bool onButton(POINT screen) const;
    void show(bool pressed);

    Window& window_;
    HWND handle_;
};

}  // namespace vlt::user
