/*
 * Turns the chooser's WM_COMMAND and WM_NOTIFY traffic into actions on the shared
 * FileChooserState: buttons switch the list view or climb or make folders, the levels drop-down
 * cuts the current folder back, and list taps fill the path edit or open entries. Commands are
 * ignored while a label is being edited, so a rename finishes before OK, Cancel or the other
 * buttons act. OK closes the chooser through CloseChooser only after PassesOkCheck accepts the
 * typed path.
 */
#include "settings_ui/FileChooserCommands.h"

#include "resource.h"
#include "settings_ui/FileChooserDialog.h"
#include "settings_ui/FileChooserListing.h"
#include "settings_ui/FileChooserOperations.h"
#include "settings_ui/FileChooserPaths.h"

namespace horlan {

namespace {

HWND ListOf(HWND dialog) { return GetDlgItem(dialog, IDC_CHOOSER_LIST); }

// OK accepts a non-empty path that is not a folder and either exists or, when MustExist is zero,
// may be new: a missing "\x.bmp" passes only with MustExist zero.
bool PassesOkCheck(HWND dialog, FileChooserState& state) {
    GetDlgItemTextW(dialog, IDC_CHOOSER_PATH, state.ResultPath, MAX_PATH);
    if (!state.ResultPath[0]) return false;
    int kind = GetPathKind(state.ResultPath);
    if (kind == pathFolder) return false;
    return kind != pathNone || !state.MustExist;
}

void SetViewType(HWND dialog, LONG viewType) {
    HWND list = ListOf(dialog);
    LONG style = GetWindowLongW(list, GWL_STYLE);
    // Only the view bits under LVS_TYPEMASK are replaced, so the list's other styles survive the
    // switch.
    SetWindowLongW(list, GWL_STYLE, (style & ~LVS_TYPEMASK) | viewType);
}

void GoUp(HWND dialog, FileChooserState& state) {
    GoUpOneLevel(state.CurrentFolder);
    RefreshFolder(dialog, state);
}

void ChoosePathLevel(HWND dialog, FileChooserState& state) {
    int level = int(SendDlgItemMessageW(dialog, IDC_CHOOSER_LEVELS, CB_GETCURSEL, 0, 0));
    CutAtLevel(state.CurrentFolder, level);
    SetDlgItemTextW(dialog, IDC_CHOOSER_PATH, state.CurrentFolder);
    RefreshFolder(dialog, state);
}

// The levels list's arrows move its selection while it is down; the chooser goes to the level
// the list closes on (the current folder is its last entry), and a cancelled list puts the
// current level back.
void OnLevelsNotice(HWND dialog, FileChooserState& state, UINT code) {
    HWND levels = GetDlgItem(dialog, IDC_CHOOSER_LEVELS);
    int chosen = int(SendMessageW(levels, CB_GETCURSEL, 0, 0));
    int current = int(SendMessageW(levels, CB_GETCOUNT, 0, 0)) - 1;
    bool dropped = SendMessageW(levels, CB_GETDROPPEDSTATE, 0, 0) != 0;
    if (code == CBN_SELENDCANCEL) SendMessageW(levels, CB_SETCURSEL, WPARAM(current), 0);
    else if ((code == CBN_SELCHANGE && !dropped) || (code == CBN_CLOSEUP && chosen != current)) ChoosePathLevel(dialog, state);
}

void SelectFocusedItem(HWND dialog, FileChooserState& state) {
    FocusedItem item;
    if (!FindFocusedItem(ListOf(dialog), item)) return;
    // JoinPath refuses a join longer than MAX_PATH - 1 units, which leaves the path edit
    // unchanged.
    if (!JoinPath(state.ResultPath, state.CurrentFolder, item.name)) return;
    SetDlgItemTextW(dialog, IDC_CHOOSER_PATH, state.ResultPath);
}

void OpenFocusedItem(HWND dialog, FileChooserState& state) {
    FocusedItem item;
    if (!FindFocusedItem(ListOf(dialog), item)) return;
    if (!IsFolderAttributes(item.attributes)) {
        // A file goes through the IDOK command so it meets the same OK check as the button.
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        return;
    }
    // The trailing backslash keeps CurrentFolder in the folder form the listing pattern and
    // CutAtLevel expect; JoinPath builds in a copy, so CurrentFolder can be both source and
    // destination.
    if (!JoinPath(state.CurrentFolder, state.CurrentFolder, item.name, TEXT("\\"))) return;
    RefreshFolder(dialog, state);
}

bool FocusedItemIsFolder(HWND dialog) {
    FocusedItem item;
    return FindFocusedItem(ListOf(dialog), item) && IsFolderAttributes(item.attributes);
}

// An item the user selects with the keys fills the path as a tap on it does.
void OnItemChanged(HWND dialog, FileChooserState& state, const NMLISTVIEW& change) {
    // True only when this change newly sets the selected bit, so deselections and focus-only
    // changes do nothing.
    bool selected = change.uNewState & ~change.uOldState & LVIS_SELECTED;
    // Selection changes made while the list does not have focus leave the path edit alone.
    if (selected && GetFocus() == ListOf(dialog)) SelectFocusedItem(dialog, state);
}

void OnListKey(HWND dialog, FileChooserState& state, const NMLVKEYDOWN& key) {
    if (key.wVKey == VK_DELETE && !state.LabelEditing) DeleteFocusedItem(dialog, state);
}

}  // namespace

INT_PTR OnChooserCommand(HWND dialog, FileChooserState& state, WPARAM wParam) {
    // While a label is being edited no button or drop-down acts here; FALSE leaves the command
    // unhandled until EndRename clears the flag.
    if (state.LabelEditing) return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        // With focus on a folder in the list, Enter opens that folder instead of closing the
        // chooser.
        if (GetFocus() == ListOf(dialog) && FocusedItemIsFolder(dialog)) OpenFocusedItem(dialog, state);
        else if (PassesOkCheck(dialog, state)) CloseChooser(dialog, state, IDOK);
        return TRUE;
    case IDCANCEL:
        CloseChooser(dialog, state, IDCANCEL);
        return TRUE;
    case IDC_CHOOSER_DETAILS:
        SetViewType(dialog, LVS_REPORT);
        return TRUE;
    case IDC_CHOOSER_LIST_VIEW:
        SetViewType(dialog, LVS_LIST);
        return TRUE;
    case IDC_CHOOSER_UP:
        GoUp(dialog, state);
        return TRUE;
    case IDC_CHOOSER_NEW_FOLDER:
        MakeNewFolder(dialog, state);
        return TRUE;
    case IDC_CHOOSER_LEVELS:
        OnLevelsNotice(dialog, state, HIWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR OnChooserNotify(HWND dialog, FileChooserState& state, const NMHDR& header) {
    switch (header.code) {
    case NM_CLICK:
    case NM_RCLICK:
        SelectFocusedItem(dialog, state);
        break;
    case NM_DBLCLK:
        OpenFocusedItem(dialog, state);
        break;
    case LVN_ITEMCHANGED:
        OnItemChanged(dialog, state, reinterpret_cast<const NMLISTVIEW&>(header));
        break;
    case LVN_KEYDOWN:
        OnListKey(dialog, state, reinterpret_cast<const NMLVKEYDOWN&>(header));
        break;
    case LVN_BEGINLABELEDITW:
        BeginRename(dialog, state);
        break;
    case LVN_ENDLABELEDITW:
        // The list gives a null text for a cancelled edit, which EndRename takes as no rename.
        EndRename(dialog, state, reinterpret_cast<const NMLVDISPINFOW&>(header).item.pszText);
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace horlan
