/*
 * Builds a two-page modal property sheet whose page procedures and sheet callback only record what
 * they receive, tagged as page one, page two or the sheet. With broken set, the second page is
 * built from IDD_GALLERY_PAGE_MISSING in place of its usual template.
 */
#include "GallerySheet.h"

#include "GalleryLog.h"
#include "GalleryState.h"
#include "MessageRecorder.h"
#include "resource.h"

#include <commctrl.h>

namespace {

constexpr UINT kPageCount = 2;

// The template parameter gives each page its own source tag while they share one function.
template <int Source>
INT_PTR CALLBACK pageProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    RecordMessage(Source, message, wParam, lParam);
    // Returns TRUE only for WM_INITDIALOG, so the default focus is set; every other message falls
    // to default handling.
    return message == WM_INITDIALOG;
}

int CALLBACK sheetCallback(HWND, UINT message, LPARAM) {
    // The callback's message goes in wParam under kGallerySheetCallback, as GalleryLog.h
    // describes.
    RecordMessage(kGallerySheet, kGallerySheetCallback, message, 0);
    return 0;
}

HPROPSHEETPAGE makePage(WORD dialogTemplate, DLGPROC procedure) {
    PROPSHEETPAGEW page{};
    page.dwSize = sizeof(page);
    page.dwFlags = PSP_DEFAULT;
    page.hInstance = gGallery.instance;
    page.pszTemplate = MAKEINTRESOURCEW(dialogTemplate);
    page.pfnDlgProc = procedure;
    return CreatePropertySheetPageW(&page);
}

}  // namespace

INT_PTR RunGallerySheet(HWND owner, bool broken) {
    HPROPSHEETPAGE pages[kPageCount] = {
        makePage(IDD_GALLERY_PAGE_ONE, pageProc<kGalleryPageOne>),
        makePage(broken ? IDD_GALLERY_PAGE_MISSING : IDD_GALLERY_PAGE_TWO, pageProc<kGalleryPageTwo>),
    };
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof(header);
    // PSH_USECALLBACK is needed for pfnCallback to be called, and PSH_NOAPPLYNOW removes the Apply
    // button.
    header.dwFlags = PSH_NOAPPLYNOW | PSH_USECALLBACK;
    header.hwndParent = owner;
    header.hInstance = gGallery.instance;
    header.pszCaption = u"Gallery sheet";
    header.nPages = kPageCount;
    header.phpage = pages;
    header.pfnCallback = sheetCallback;
    // openSheet shows the return value, which is -1 when the sheet fails.
    return PropertySheetW(&header);
}
