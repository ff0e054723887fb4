// The record of one run of the file chooser, and what the chooser keeps across runs.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>

namespace horlan {

struct FileChooserState {
    int32_t LabelEditing = 0;  // 1 while a list label is edited: commands and list keys are ignored
    int32_t PendingItem = 0;   // the new folder whose name editing the timer starts
    int32_t MustExist = 0;
    const WCHAR* Caption = TEXT("File");
    WCHAR ResultPath[MAX_PATH] = {};
    WCHAR CurrentFolder[MAX_PATH] = {};  // ends with a backslash; "\" is the root
    WCHAR Filter[16] = TEXT("*.*");
    HIMAGELIST ImageList = nullptr;
};

// 1 while the wait cursor is shown.
extern int32_t Busy;
// The name of the item whose label is being edited, as it was when editing began.
extern WCHAR RenameSource[MAX_PATH];

// Longest name read back from a list item.
constexpr int maxItemName = 258;

}  // namespace horlan
