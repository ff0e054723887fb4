// What the host, the tests and other parts of the platform ask of the window system as a whole.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vlt::user {

int liveWindowCount();

// One window a line, children indented two spaces under their parent:
//   class="BUTTON" id=1005 text="Number" rect=L,T,R,B style=0x50010003 visible=1 state="checked"
// with the rectangle in screen coordinates; state only for windows the describer knows.
std::string windowTreeText();

// The state words of a window of `className` ("checked focused"), empty for a window it does
// not know. The controls library registers one, so the window system needs no control knowledge.
using WindowStateDescriber = std::string (*)(HWND window, std::u16string_view className);
void setWindowStateDescriber(WindowStateDescriber describer);

// Script time: lets `ms` pass before the next script command (see MessageLoop).
void letTimePass(uint64_t ms);

}  // namespace vlt::user
