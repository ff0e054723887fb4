/*
 * Dialog procedure for the About page. Notifications go to the shared page handler, and OK or
 * Cancel commands are reported handled with nothing else done.
 */
#include "settings_ui/AboutPage.h"

#include "settings_ui/DialogTrace.h"
#include "settings_ui/PageNotify.h"

namespace horlan {

INT_PTR CALLBACK AboutPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    TraceDialogMessage("AboutPage", message, wParam, lParam);
    switch (message) {
    case WM_NOTIFY: return HandlePageNotify(page, *reinterpret_cast<const NMHDR*>(lParam));
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND: return LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL;
    default: return FALSE;
    }
}

}  // namespace horlan
