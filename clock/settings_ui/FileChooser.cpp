#include "settings_ui/ChooseFile.h"

#include "module/ModuleObjects.h"
#include "resource.h"

namespace horlan {

INT_PTR ChooseFile(HWND owner, const WCHAR*, WCHAR*, int) {
    HRSRC found = FindResourceW(moduleInstance, MAKEINTRESOURCEW(121), RT_DIALOG);
    if (!found) return -1;
    HGLOBAL loaded = LoadResource(moduleInstance, found);
    auto dialogTemplate = static_cast<LPCDLGTEMPLATEW>(LockResource(loaded));
    if (!dialogTemplate) return -1;
    return DialogBoxIndirectParamW(moduleInstance, dialogTemplate, owner, nullptr, 0);
}

}  // namespace horlan
