/*
 * Drives the chooser's dialog window. WM_INITDIALOG stores the caller's FileChooserState in the
 * window's user data, gives the list its image list and columns, fills list and drop-down and
 * sizes the window; each later message reads the state back and hands commands, notifications and
 * the new-folder timer to the other chooser files. CloseChooser clears the user data before
 * ending, so messages that arrive after it find no state and are ignored. The owner-drawn buttons
 * are painted from one bitmap strip.
 */
#include "settings_ui/FileChooserDialog.h"

#include "module/ModuleObjects.h"
#include "resource.h"
#include "settings_ui/DialogTrace.h"
#include "settings_ui/FileChooserCommands.h"
#include "settings_ui/FileChooserListing.h"
#include "settings_ui/FileChooserOperations.h"

namespace horlan {

namespace {

struct PictureCell {
    int id;
    int left;
};
// Each button's picture is a 16-pixel-wide slice of the button bitmap starting at this x offset.
constexpr PictureCell pictureCells[] = {
    {IDC_CHOOSER_UP, 0}, {IDC_CHOOSER_NEW_FOLDER, 16}, {IDC_CHOOSER_LIST_VIEW, 32}, {IDC_CHOOSER_DETAILS, 48}};

struct Column {
    const WCHAR* text;
    int width;
    int format;
};
// Column order matches the subitems AddEntry fills: 0 name, 1 size, 2 date.
constexpr Column columns[] = {{TEXT("Name"), 120, LVCFMT_LEFT}, {TEXT("Size"), 70, LVCFMT_RIGHT}, {TEXT("Date"), 136, LVCFMT_LEFT}};

FileChooserState* StateOf(HWND dialog) {
    return reinterpret_cast<FileChooserState*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
}

void AddIcon(HIMAGELIST images, int iconId) {
    auto icon = static_cast<HICON>(LoadImageW(moduleInstance, MAKEINTRESOURCEW(iconId), IMAGE_ICON, 16, 16,
                                              LR_DEFAULTCOLOR));
    if (!icon) return;
    // The image list keeps a copy of its own.
    ImageList_ReplaceIcon(images, -1, icon);
    DestroyIcon(icon);
}

void MakeImageList(HWND list, FileChooserState& state) {
    int cx = GetSystemMetrics(SM_CXSMICON);
    state.ImageList = ImageList_Create(cx, cx, ILC_COLOR, 16, 0);
    if (!state.ImageList) return;
    SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, LPARAM(state.ImageList));
    // Added in this order so image 0 is the file icon and image 1 the folder icon, the indices
    // AddEntry uses.
    AddIcon(state.ImageList, IDI_CHOOSER_FILE);
    AddIcon(state.ImageList, IDI_CHOOSER_FOLDER);
}

void InsertColumns(HWND list) {
    for (int index = 0; index < int(std::size(columns)); ++index) {
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = columns[index].format;
        column.cx = columns[index].width;
        column.pszText = const_cast<WCHAR*>(columns[index].text);
        column.iSubItem = index;
        SendMessageW(list, LVM_INSERTCOLUMNW, WPARAM(index), LPARAM(&column));
    }
}

void PlaceChooser(HWND dialog) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The work area's right and bottom serve as its width and height: a 320 by 240 area gives a
    // 320 by 214 window at x 0, y 13, which the next test moves to 0.
    int width = work.right >= 480 ? 480 : work.right >= 320 ? 320 : 240;
    int height = work.bottom >= 268 ? 268 : 214;
    int x = (work.right - width) / 2;
    int y = (work.bottom - height) / 2;
    if (y < 26) y = 0;
    SetWindowPos(dialog, nullptr, x, y, width, height, 0);
}

void LayOutControls(HWND dialog) {
    RECT client{};
    GetClientRect(dialog, &client);
    int w = client.right;
    int h = client.bottom;
    struct Place {
        int id, x, y, width, height;
    };
    // Fixed pixel places keyed to the client size: with a 300-pixel-wide client the path edit is
    // 238 wide and OK starts at 244; the list fills from y 66 to 8 pixels above the bottom.
    const Place places[] = {
        {IDC_CHOOSER_PATH, 4, 4, w - 62, 34},         {IDOK, w - 56, 4, 48, 18},
        {IDCANCEL, w - 56, 22, 48, 18},                {IDC_CHOOSER_LEVELS, 4, 42, w - 72, 80},
        {IDC_CHOOSER_UP, w - 68, 42, 16, 16},          {IDC_CHOOSER_DETAILS, w - 52, 42, 16, 16},
        {IDC_CHOOSER_LIST_VIEW, w - 36, 42, 16, 16},   {IDC_CHOOSER_NEW_FOLDER, w - 20, 42, 16, 16},
        {IDC_CHOOSER_LIST, 4, 66, w - 8, h - 74},
    };
    for (const Place& place : places)
        SetWindowPos(GetDlgItem(dialog, place.id), nullptr, place.x, place.y, place.width, place.height, 0);
}

INT_PTR StartChooser(HWND dialog, LPARAM lParam) {
    // Stored before the null check so StateOf answers for every later message; with a null state
    // the handlers that need one skip their work.
    SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
    auto* state = reinterpret_cast<FileChooserState*>(lParam);
    if (!state) return FALSE;
    HWND list = GetDlgItem(dialog, IDC_CHOOSER_LIST);
    LRESULT extended = SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, extended | LVS_EX_FULLROWSELECT);
    MakeImageList(list, *state);
    InsertColumns(list);
    RefreshFolder(dialog, *state);
    SetDlgItemTextW(dialog, IDC_CHOOSER_PATH, state->ResultPath);
    SetWindowTextW(dialog, state->Caption);
    // Layout comes after placement because it reads the client size that placement sets.
    PlaceChooser(dialog);
    LayOutControls(dialog);
    // TRUE lets the dialog manager give the keyboard focus to the first control.
    return TRUE;
}

void DrawPictureCell(const DRAWITEMSTRUCT& item, int cellLeft) {
    HBITMAP picture = LoadBitmapW(moduleInstance, MAKEINTRESOURCEW(IDB_CHOOSER_BUTTONS));
    HDC memory = CreateCompatibleDC(item.hDC);
    // The previous bitmap is selected back before the picture and the memory DC are deleted, so no
    // object is deleted while selected.
    HGDIOBJ previous = SelectObject(memory, picture);
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, 16, 16, memory, cellLeft, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(picture);
    DeleteDC(memory);
}

void DrawPictureButton(const DRAWITEMSTRUCT& item) {
    for (const PictureCell& cell : pictureCells)
        if (int(item.CtlID) == cell.id) DrawPictureCell(item, cell.left);
    const RECT& r = item.rcItem;
    POINT frame[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1},
                     {r.left, r.top}};
    // The fifth point returns to the start to close the frame; right and bottom are pulled in by
    // one because rcItem excludes them.
    Polyline(item.hDC, frame, 5);
}

}  // namespace

void RefreshFolder(HWND dialog, const FileChooserState& state) {
    ListFolder(GetDlgItem(dialog, IDC_CHOOSER_LIST), state);
    FillPathCombo(GetDlgItem(dialog, IDC_CHOOSER_LEVELS), state.CurrentFolder);
}

void CloseChooser(HWND dialog, FileChooserState& state, int code) {
    if (state.ImageList) {
        // Taken back first, so the list view cannot destroy it again when its window goes.
        SendDlgItemMessageW(dialog, IDC_CHOOSER_LIST, LVM_SETIMAGELIST, LVSIL_SMALL, 0);
        ImageList_Destroy(state.ImageList);
        state.ImageList = nullptr;
    }
    SetWindowLongPtrW(dialog, GWLP_USERDATA, 0);
    EndDialog(dialog, code);
}

INT_PTR CALLBACK FileChooserDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Every message is traced before any handling; the trace itself keeps only the kinds it
    // records.
    TraceDialogMessage("FileChooser", message, wParam, lParam);
    if (message == WM_INITDIALOG) return StartChooser(dialog, lParam);
    FileChooserState* state = StateOf(dialog);
    switch (message) {
    case WM_SIZE:
        if (state) LayOutControls(dialog);
        return FALSE;
    case WM_DRAWITEM:
        DrawPictureButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return FALSE;
    case WM_COMMAND:
        return state ? OnChooserCommand(dialog, *state, wParam) : FALSE;
    case WM_NOTIFY:
        if (state) OnChooserNotify(dialog, *state, *reinterpret_cast<const NMHDR*>(lParam));
        return FALSE;
    case WM_TIMER:
        // Only the new-folder timer is handled here; EditPendingFolderName kills it, so it fires
        // once.
        if (state && wParam == editNewFolderTimer) EditPendingFolderName(dialog, *state);
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace horlan
