// Filling the chooser's list and path drop-down from the device's file system.
#pragma once

#include "settings_ui/FileChooserState.h"

namespace horlan {

enum PathKind { pathNone = 0, pathFile = 1, pathFolder = 2 };

// Refills `list` with the subfolders and bitmaps of `CurrentFolder`, the wait cursor showing.
void ListFolder(HWND list, const FileChooserState& state);
// Refills `combo` with "\" and each level of `folder`, indented by its depth; selects the last.
void FillPathCombo(HWND combo, const WCHAR* folder);
// What the first match of `path`, searched as given, is.
int GetPathKind(const WCHAR* path);

bool IsFolderAttributes(DWORD attributes);

struct FocusedItem {
    int index = -1;
    WCHAR name[maxItemName + 1] = {};
    DWORD attributes = 0;
};
// The list's focused item; false when there is none.
bool FindFocusedItem(HWND list, FocusedItem& item);

}  // namespace horlan
