/*
 * Creates, deletes and renames entries of CurrentFolder, refreshing the list after each. A new
 * folder is put into label editing one second after it is made, through editNewFolderTimer; a
 * rename spans BeginRename and EndRename, with the old name held in RenameSource and LabelEditing
 * blocking chooser commands in between.
 */
#include "settings_ui/FileChooserOperations.h"

#include "resource.h"
#include "settings_ui/FileChooserDialog.h"
#include "settings_ui/FileChooserListing.h"
#include "settings_ui/FileChooserPaths.h"

namespace horlan {

WCHAR RenameSource[MAX_PATH] = {};

namespace {

constexpr int newFolderNames = 100;

HWND ListOf(HWND dialog) { return GetDlgItem(dialog, IDC_CHOOSER_LIST); }

// The first of "NewFolder", "NewFolder#2" … "NewFolder#100" that could be made, into `name`.
bool CreateNewFolder(const FileChooserState& state, WCHAR* name) {
    for (int n = 1; n <= newFolderNames; ++n) {
        if (n == 1) lstrcpyW(name, TEXT("NewFolder"));
        else wsprintfW(name, TEXT("NewFolder#%d"), n);
        WCHAR path[MAX_PATH];
        // Each name fits the caller's 32-unit buffer; when CreateDirectoryW fails, for example on
        // a name already taken, the next name is tried.
        if (JoinPath(path, state.CurrentFolder, name) && CreateDirectoryW(path, nullptr)) return true;
    }
    return false;
}

int FindItemByName(HWND list, const WCHAR* name) {
    LVFINDINFOW find{};
    find.flags = LVFI_STRING;
    find.psz = name;
    return int(SendMessageW(list, LVM_FINDITEMW, WPARAM(-1), LPARAM(&find)));
}

}  // namespace

void MakeNewFolder(HWND dialog, FileChooserState& state) {
    WCHAR name[32];
    if (!CreateNewFolder(state, name)) return;
    RefreshFolder(dialog, state);
    int index = FindItemByName(ListOf(dialog), name);
    if (index < 0) return;
    // The new folder's list index is kept for the timer, which fires after the list has been
    // refilled.
    state.PendingItem = index;
    SetTimer(dialog, editNewFolderTimer, 1000, nullptr);
}

void EditPendingFolderName(HWND dialog, FileChooserState& state) {
    // Killed first so the label edit begins only once per new folder.
    KillTimer(dialog, editNewFolderTimer);
    HWND list = ListOf(dialog);
    SetFocus(list);
    SendMessageW(list, LVM_ENSUREVISIBLE, WPARAM(state.PendingItem), TRUE);
    LVITEMW item{};
    item.state = LVIS_FOCUSED | LVIS_SELECTED;
    item.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
    SendMessageW(list, LVM_SETITEMSTATE, WPARAM(state.PendingItem), LPARAM(&item));
    SendMessageW(list, LVM_EDITLABELW, WPARAM(state.PendingItem), 0);
}

void DeleteFocusedItem(HWND dialog, FileChooserState& state) {
    FocusedItem item;
    if (!FindFocusedItem(ListOf(dialog), item)) return;
    WCHAR path[MAX_PATH];
    if (!JoinPath(path, state.CurrentFolder, item.name)) return;
    int kind = GetPathKind(path);
    if (kind == pathNone) return;
    // Deletion happens only after Yes; the list is refilled either way, but not the drop-down,
    // since the folder shown has not changed.
    if (MessageBoxW(dialog, item.name, TEXT("Delete ?"), MB_YESNO) == IDYES) {
        if (kind == pathFile) DeleteFileW(path);
        else RemoveDirectoryW(path);
    }
    ListFolder(ListOf(dialog), state);
}

void BeginRename(HWND dialog, FileChooserState& state) {
    FocusedItem item;
    if (!FindFocusedItem(ListOf(dialog), item)) return;
    // Kept so EndRename can build the source path after the label has been edited.
    lstrcpyW(RenameSource, item.name);
    state.LabelEditing = 1;
}

void EndRename(HWND dialog, FileChooserState& state, const WCHAR* newName) {
    state.LabelEditing = 0;
    if (!newName) return;
    WCHAR from[MAX_PATH];
    WCHAR to[MAX_PATH];
    if (JoinPath(from, state.CurrentFolder, RenameSource) && JoinPath(to, state.CurrentFolder, newName))
        MoveFileW(from, to);
    // Refilled whether or not MoveFileW succeeded, so the list shows the names that are on disk.
    RefreshFolder(dialog, state);
}

}  // namespace horlan
