#include "settings_ui/SettingsSheet.h"

#include "module/ModuleObjects.h"
#include "resource.h"
#include "settings_ui/AboutPage.h"
#include "settings_ui/ColorPage.h"
#include "settings_ui/OptionPage.h"

#include <windows.h>
#include <commctrl.h>

namespace horlan {

namespace {

constexpr UINT kPageCount = 3;

struct PageSource {
    WORD dialogTemplate;
    DLGPROC procedure;
};

constexpr PageSource kPages[kPageCount] = {
    {IDD_OPTION_PAGE, OptionPageProc},
    {IDD_COLOR_PAGE, ColorPageProc},
    {IDD_ABOUT_PAGE, AboutPageProc},
};

}  // namespace

int CALLBACK SheetCallback(HWND, UINT, LPARAM) { return 0; }

int RunSettingsSheet() {
    PROPSHEETPAGEW page = {};
    // 40 bytes each in the device's 32-bit build.
    page.dwSize = sizeof(page);
    page.dwFlags = PSP_DEFAULT;
    page.hInstance = moduleInstance;
    HPROPSHEETPAGE pages[kPageCount] = {};
    for (UINT i = 0; i < kPageCount; ++i) {
        page.pszTemplate = MAKEINTRESOURCEW(kPages[i].dialogTemplate);
        page.pfnDlgProc = kPages[i].procedure;
        pages[i] = CreatePropertySheetPageW(&page);
    }

    PROPSHEETHEADERW header = {};
    header.dwSize = sizeof(header);
    header.dwFlags = PSH_NOAPPLYNOW | PSH_USECALLBACK;
    header.hInstance = moduleInstance;
    header.pszCaption = TEXT("Setup");
    header.nPages = kPageCount;
    header.nStartPage = 0;
    header.phpage = pages;
    header.pfnCallback = SheetCallback;
    return int(PropertySheetW(&header));
}

}  // namespace horlan
