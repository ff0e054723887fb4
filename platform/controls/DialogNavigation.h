// Keyboard navigation in a dialog: Tab and Shift+Tab over WS_TABSTOP controls, Enter to the
// default button, Escape to Cancel. Child dialogs (property sheet pages) are walked into.
#pragma once

#include <windows.h>

#include <vector>

namespace vlt::controls {

// Focuses as the dialog manager does: a control answering DLGC_HASSETSEL gets its text
// selected whole (for a combo, the edit it passes the focus to).
void focusControl(HWND control);
// Tab stops are visible, enabled WS_TABSTOP controls in creation order, those of child dialogs
// in their place.
HWND firstTabStop(HWND dialog);
HWND nextTabStop(HWND dialog, HWND from, bool backwards);
// The control's WS_GROUP group: from the nearest WS_GROUP sibling at or before it up to the next.
std::vector<HWND> groupMembers(HWND control);
// The next visible, enabled member of the control's WS_GROUP group that `acceptable` (when
// given) takes, going round; the control itself when there is none.
HWND nextInGroup(HWND control, bool backwards, bool (*acceptable)(HWND) = nullptr);
// The dialog's direct child with this id, or null.
HWND childWithId(HWND dialog, int id);
// The dialog's first or last direct child, or null.
HWND edgeChild(HWND dialog, bool last);
bool translateDialogKey(HWND dialog, const MSG& msg);

}  // namespace vlt::controls
