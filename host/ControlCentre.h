// Where a script taps to reach a dialog control by its ID, whatever look the window system gives
// the dialog; shared by veltrand-host and the Win32 host.
#pragma once

#include <windows.h>

#include <optional>

namespace vlt::host {

// The screen centre of the control with this ID in the window holding the focus or in one of
// that window's parents and owners, nearest first; none when no such control is shown in a
// window that takes input.
std::optional<POINT> controlCentre(int controlId);

}  // namespace vlt::host
