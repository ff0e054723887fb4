// What the host, the tests and other parts of the platform ask of the window system as a whole.
#pragma once

#include <cstdint>
#include <string>

namespace vlt::user {

int liveWindowCount();

// One window a line, children indented two spaces under their parent:
//   class="BUTTON" id=1005 text="Number" rect=L,T,R,B style=0x50010003 visible=1
// with the rectangle in screen coordinates.
std::string windowTreeText();

// Script time: lets `ms` pass before the next script command (see MessageLoop).
void letTimePass(uint64_t ms);

}  // namespace vlt::user
