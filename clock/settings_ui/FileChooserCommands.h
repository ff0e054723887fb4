// What the chooser does on its buttons, its path drop-down and its list's notifications.
#pragma once

#include "settings_ui/FileChooserState.h"

namespace horlan {

INT_PTR OnChooserCommand(HWND dialog, FileChooserState& state, WPARAM wParam);
// Always 0: label editing may start, and an edited label is never kept by the list itself.
INT_PTR OnChooserNotify(HWND dialog, FileChooserState& state, const NMHDR& header);

}  // namespace horlan
