/*
 * Runs the file chooser as a modal dialog over a state block seeded from the caller's path, and
 * copies the chosen path back into the caller's MAX_PATH buffer only when the dialog ends with OK.
 */
#include "settings_ui/ChooseFile.h"

#include "module/ModuleObjects.h"
#include "resource.h"
#include "settings_ui/FileChooserDialog.h"
#include "settings_ui/FileChooserPaths.h"

namespace horlan {

INT_PTR ChooseFile(HWND owner, const WCHAR* caption, WCHAR* path, int mustExist) {
    FileChooserState state;
    state.Caption = caption;
    state.MustExist = mustExist;
    lstrcpynW(state.ResultPath, path, MAX_PATH);
    // "\Windows\x.bmp" starts the listing in "\Windows\"; a path with no backslash starts it at
    // "\".
    StartFolderOf(path, state.CurrentFolder);

    HRSRC found = FindResourceW(moduleInstance, MAKEINTRESOURCEW(IDD_FILE_CHOOSER), RT_DIALOG);
    // -1 tells the caller the template could not be found or loaded, apart from IDOK and IDCANCEL.
    if (!found) return -1;
    auto dialogTemplate = static_cast<LPCDLGTEMPLATEW>(LockResource(LoadResource(moduleInstance, found)));
    if (!dialogTemplate) return -1;
    INT_PTR result =
        DialogBoxIndirectParamW(moduleInstance, dialogTemplate, owner, FileChooserDialogProc, LPARAM(&state));
    if (result == IDOK) lstrcpyW(path, state.ResultPath);
    return result;
}

}  // namespace horlan
