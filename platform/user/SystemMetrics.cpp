// Screen metrics, the work area, font smoothing and the system cursors.
#include "display/Display.h"
#include "text/FontLibrary.h"
#include "user/Desktop.h"

using namespace vlt::user;

namespace {

struct SystemCursor {
    vlt::display::CursorShape shape;
};
SystemCursor arrowCursor{vlt::display::CursorShape::Arrow};
SystemCursor waitCursor{vlt::display::CursorShape::Wait};
HCURSOR currentCursor = reinterpret_cast<HCURSOR>(&arrowCursor);

SystemCursor* cursorFrom(HCURSOR handle) {
    auto* cursor = reinterpret_cast<SystemCursor*>(handle);
    return cursor == &arrowCursor || cursor == &waitCursor ? cursor : nullptr;
}

}  // namespace

VLT_API BOOL SystemParametersInfoW(UINT action, UINT value, PVOID param, UINT) {
    vlt::text::FontLibrary& fonts = vlt::text::FontLibrary::instance();
    if (action == SPI_SETFONTSMOOTHING) {
        fonts.setSmoothing(value != 0);
        return TRUE;
    }
    if (!param || (action != SPI_GETWORKAREA && action != SPI_GETFONTSMOOTHING)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (action == SPI_GETFONTSMOOTHING) *static_cast<BOOL*>(param) = fonts.smoothing();
    else *static_cast<RECT*>(param) = desktop().workArea();
    return TRUE;
}

VLT_API int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN: return desktop().width();
    case SM_CYSCREEN: return desktop().height();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 13;
    case SM_CYCAPTION: return 24;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    }
    return 0;
}

// Two taps within this many milliseconds, near each other, make a double tap.
VLT_API UINT GetDoubleClickTime() {
    return 500;
}

VLT_API HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    if (instance) return nullptr;  // modules carry no cursors of their own
    if (name == IDC_ARROW) return reinterpret_cast<HCURSOR>(&arrowCursor);
    if (name == IDC_WAIT) return reinterpret_cast<HCURSOR>(&waitCursor);
    return nullptr;
}

VLT_API HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = currentCursor;
    SystemCursor* shown = cursorFrom(cursor);
    currentCursor = shown ? cursor : nullptr;
    vlt::display::backend().setCursor(shown ? shown->shape : vlt::display::CursorShape::Arrow);
    return previous;
}
