// What a person (or a script standing in for one) does, as the display back-end reports it:
// stylus positions in screen pixels, keys as virtual-key codes, typed text as UTF-16 units.
#pragma once

#include <windows.h>

namespace vlt::display {

struct DeviceEvent {
    // RightDown/RightUp: the window back-end's right mouse button; a pen has none.
    enum class Kind { PenDown, PenMove, PenUp, RightDown, RightUp, KeyDown, KeyUp, Char, Close };
    Kind kind = Kind::PenMove;
    int x = 0;
    int y = 0;
    BYTE virtualKey = 0;
    char16_t unit = 0;
    // The back-end reports this key's text separately (SDL text input), so no WM_CHAR is made.
    bool textFollows = false;
};

}  // namespace vlt::display
