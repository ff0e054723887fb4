// Keyboard navigation in a dialog: Tab and Shift+Tab over WS_TABSTOP controls, Enter to the
// default button, Escape to Cancel. Child dialogs (property sheet pages) are walked into.
#pragma once

#include <windows.h>

#include <vector>

namespace vlt::controls {

// Focuses as the dialog manager does: a control answering DLGC_HASSETSEL gets its text
// selected whole (for a combo, the edit it passes the focus to).
void focusControl(HWND control);
// Visible, enabled tab stops in creation order, those of child dialogs in their place.
std::vector<HWND> tabStops(HWND dialog);
HWND firstTabStop(HWND dialog);
HWND nextTabStop(HWND dialog, HWND from, bool backwards);
// The dialog's direct child with this id, or null.
HWND childWithId(HWND dialog, int id);
bool translateDialogKey(HWND dialog, const MSG& msg);

}  // namespace vlt::controls
