// Makes a dialog window and its controls from a decoded template.
#pragma once

#include "controls/DialogTemplate.h"

namespace vlt::controls {

struct DialogRequest {
    HINSTANCE instance = nullptr;
    HWND owner = nullptr;
    DLGPROC procedure = nullptr;
    LPARAM initParam = 0;
    bool modal = false;
    DWORD extraStyle = 0;     // property sheet pages become child windows
    DWORD removedStyle = 0;
};

// Sends WM_INITDIALOG and shows the dialog when its template says so. Null on failure.
HWND buildDialog(const DialogTemplate& dialogTemplate, const DialogRequest& request);
// Sizes a top-level dialog to hold a client area of `client` and centres it in the work area.
void centreWithClientSize(HWND dialog, SIZE client);
// The bytes of a template given by pointer: bounded by the module's resources when it lies in
// them, else trusted as Win32 trusts a caller's template.
std::optional<DialogTemplate> templateAt(HINSTANCE instance, const void* bytes);

}  // namespace vlt::controls
