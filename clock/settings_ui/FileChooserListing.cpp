/*
 * Fills the chooser's list view from a FindFirstFileW search of CurrentFolder plus Filter, keeping
 * subfolders and .bmp files, and rebuilds the levels drop-down from the folder path. Each list
 * item carries the entry's attributes in its lParam, which FindFocusedItem reads back to tell
 * folders from files.
 */
#include "settings_ui/FileChooserListing.h"

#include "settings_ui/FileChooserPaths.h"

namespace horlan {

// Set while a listing runs, so repeated ShowWaitCursor calls load the cursor only once.
int32_t Busy = 0;

namespace {

void ShowWaitCursor() {
    if (Busy) return;
    Busy = 1;
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void HideWaitCursor() {
    Busy = 0;
    SetCursor(nullptr);
}

bool Belongs(const WIN32_FIND_DATAW& entry) {
    // Any name starting with a dot is skipped, which also drops the "." and ".." entries.
    if (entry.cFileName[0] == TEXT('.')) return false;
    return IsFolderAttributes(entry.dwFileAttributes) || IsListedFileName(entry.cFileName);
}

void SetSubItemText(HWND list, int index, int subItem, WCHAR* text) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.iSubItem = subItem;
    item.pszText = text;
    SendMessageW(list, LVM_SETITEMW, 0, LPARAM(&item));
}

void AddEntry(HWND list, WIN32_FIND_DATAW& entry) {
    bool isFolder = IsFolderAttributes(entry.dwFileAttributes);
    WCHAR sizeText[sizeTextUnits] = {};
    // Folders keep an empty size text; the two 32-bit halves join into one 64-bit size.
    if (!isFolder) FormatSizeText(uint64_t(entry.nFileSizeHigh) << 32 | entry.nFileSizeLow, sizeText);
    WCHAR dateText[dateTextUnits];
    FormatDateText(entry.ftLastWriteTime, dateText);

    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    // Inserting at the current count appends, so the list keeps the search order.
    item.iItem = int(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = entry.cFileName;
    item.iImage = isFolder ? 1 : 0;
    item.lParam = LPARAM(entry.dwFileAttributes);
    int index = int(SendMessageW(list, LVM_INSERTITEMW, 0, LPARAM(&item)));
    SetSubItemText(list, index, 1, sizeText);
    SetSubItemText(list, index, 2, dateText);
}

}  // namespace

void ListFolder(HWND list, const FileChooserState& state) {
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    WCHAR pattern[MAX_PATH + 16];
    lstrcpyW(pattern, state.CurrentFolder);
    lstrcatW(pattern, state.Filter);
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(pattern, &entry);
    // No match, or a missing folder, leaves the list empty and the cursor untouched.
    if (search == INVALID_HANDLE_VALUE) return;
    ShowWaitCursor();
    do {
        if (Belongs(entry)) AddEntry(list, entry);
    } while (FindNextFileW(search, &entry));
    HideWaitCursor();
    FindClose(search);
}

void FillPathCombo(HWND combo, const WCHAR* folder) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    SendMessageW(combo, CB_INSERTSTRING, 0, LPARAM(TEXT("\\")));
    WCHAR entry[MAX_PATH * 2] = TEXT("\\");
    int level = 0;
    int length = 0;
    WCHAR name[MAX_PATH];
    // Trace for "\a\b\": the leading backslash is skipped, "a" is inserted at 1 as " a", "b" at 2
    // as "  b", and "  b" is selected; a name is inserted only when its closing backslash is
    // reached, so a last name with none is not shown.
    for (const WCHAR* at = folder[0] ? folder + 1 : folder; *at; ++at) {
        if (*at != TEXT('\\')) {
            name[length++] = *at;
            continue;
        }
        name[length] = 0;
        length = 0;
        ++level;
        for (int space = 0; space < level; ++space) entry[space] = TEXT(' ');
        lstrcpyW(entry + level, name);
        SendMessageW(combo, CB_INSERTSTRING, WPARAM(level), LPARAM(entry));
    }
    SendMessageW(combo, CB_SELECTSTRING, 0, LPARAM(entry));
}

int GetPathKind(const WCHAR* path) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(path, &entry);
    if (search == INVALID_HANDLE_VALUE) return pathNone;
    // Only the first match is looked at; its attributes stay in `entry` after the handle is
    // closed.
    FindClose(search);
    return IsFolderAttributes(entry.dwFileAttributes) ? pathFolder : pathFile;
}

bool IsFolderAttributes(DWORD attributes) {
    return attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY);
}

bool FindFocusedItem(HWND list, FocusedItem& item) {
    item.index = int(SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED));
    if (item.index < 0) return false;
    LVITEMW query{};
    query.mask = LVIF_TEXT | LVIF_PARAM;
    query.iItem = item.index;
    query.pszText = item.name;
    // The limit is the size of FocusedItem::name, so a longer name is cut to fit.
    query.cchTextMax = maxItemName + 1;
    SendMessageW(list, LVM_GETITEMW, 0, LPARAM(&query));
    item.attributes = DWORD(query.lParam);
    return true;
}

}  // namespace horlan
