// A line for each notification a settings dialog procedure receives, appended to the file that
// VLT_DIALOG_TRACE names: how the module's dialogs are seen to work alike under two window
// systems, whose dialogs look different. Nothing is written when the variable is unset.
#pragma once

#include <windows.h>

namespace horlan {

void TraceDialogMessage(const char* procedure, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace horlan
