// The chooser's dialog window: start, placement, layout, picture buttons and close.
#pragma once

#include "settings_ui/FileChooserState.h"

namespace horlan {

INT_PTR CALLBACK FileChooserDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Rebuilds the list and the path drop-down from `CurrentFolder`.
void RefreshFolder(HWND dialog, const FileChooserState& state);
// Destroys the image list once and ends the dialog with `code`.
void CloseChooser(HWND dialog, FileChooserState& state, int code);

}  // namespace horlan
