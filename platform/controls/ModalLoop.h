// The nested message loop of a modal dialog, property sheet or message box. Every window's
// messages keep flowing (the host paints and ticks underneath); the dialog keeps its owner
// disabled meanwhile (see Dialog::beginModal).
#pragma once

#include <windows.h>

#include <functional>

namespace vlt::controls {

// Shows `window`, runs until `finished` says so or WM_QUIT arrives (which is passed on to the
// outer loop) and destroys the window.
void runModal(HWND window, const std::function<bool()>& finished);
// runModal until EndDialog; the dialog's result.
INT_PTR runModalDialog(HWND dialog);
// The top-level window a child belongs to: owners are always top-level windows.
HWND topLevelOwner(HWND window);

}  // namespace vlt::controls
