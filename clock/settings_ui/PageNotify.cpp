#include "settings_ui/PageNotify.h"

#include <windows.h>
#include <commctrl.h>

namespace horlan {

LRESULT HandlePageNotify(HWND page, const NMHDR& notice) {
    if (notice.code == UINT(PSN_APPLY)) SendMessageW(page, WM_COMMAND, IDOK, 0);
    return 0;
}

}  // namespace horlan
