// The black default frame of a dialog's push buttons: on the focused push button, else on the
// dialog's default button. Child dialogs (property sheet pages) share their outer dialog's frame.
#pragma once

#include <windows.h>

namespace vlt::controls {

// A push button of a dialog took or lost the focus.
void pushButtonFocusChanged(HWND button, bool gained);
// The dialog's default button changed (DM_SETDEFID).
void defaultButtonChanged(HWND dialog);

}  // namespace vlt::controls
