// The WM_NOTIFY handling the three settings pages share.
#pragma once

#include <windows.h>

namespace horlan {

// Turns the sheet's PSN_APPLY into an IDOK command to the page itself, so each page applies its
// values before the next one is told. Accepts every notification: always 0.
LRESULT HandlePageNotify(HWND page, const NMHDR& notice);

}  // namespace horlan
