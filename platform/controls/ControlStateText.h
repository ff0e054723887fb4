// The state words the window tree dump shows for a control, read through its public messages:
//   BUTTON           checked | unchecked (check boxes and radio buttons)
//   COMBOBOX         selected=2/5 (the current entry of five; -1 for none)
//   SysListView32    list | report, items=N, selected=I,J, focused-item=K
//   SysTabControl32  selected=1/3
// followed by disabled, focused (the focus is on it or inside it) and hidden when they hold.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vlt::controls {

// Empty for a window that is not one of the standard controls.
std::string controlStateText(HWND window, std::u16string_view className);

}  // namespace vlt::controls
