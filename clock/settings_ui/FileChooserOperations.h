// Making, deleting and renaming entries of the folder on show.
#pragma once

#include "settings_ui/FileChooserState.h"

namespace horlan {

constexpr UINT_PTR editNewFolderTimer = 1;

void MakeNewFolder(HWND dialog, FileChooserState& state);
void EditPendingFolderName(HWND dialog, FileChooserState& state);
void DeleteFocusedItem(HWND dialog, FileChooserState& state);
void BeginRename(HWND dialog, FileChooserState& state);
void EndRename(HWND dialog, FileChooserState& state, const WCHAR* newName);

}  // namespace horlan
