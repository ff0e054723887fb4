// The platform's live-object counters on one line, for scripts that check nothing leaks:
//   gdi=N pens=N brushes=N bitmaps=N fonts=N dcs=N icons=N windows=N imagelists=N finds=N keys=N fds=N
#pragma once

#include <string>

namespace vlt::host {

std::string liveCountersText();

}  // namespace vlt::host
