// Leafturn: one or two page icons; a tap released on one types the digit 0 or Tab, with a beep.
#include "Leafturn.h"
#include "resource.h"

#include "plugin_api.h"

namespace {

constexpr int kIconSize = 16;
constexpr int kTwoIconLevel = 330;
constexpr int kOneIconLevel = 1200;
constexpr BYTE kDigitZeroKey = 0x30;
constexpr ULONG_PTR kInjectedKeyMark = 1;

POINT IconOrigin(const HostRect& rect) { return {rect.right + gLeafturn.adjustX, rect.top + gLeafturn.adjustY}; }

// Strictly inside: an icon's top row and left column do not count.
bool IsInsideBox(int x, int y, POINT boxOrigin) {
    return boxOrigin.x < x && x < boxOrigin.x + kIconSize && boxOrigin.y < y && y < boxOrigin.y + kIconSize;
}

// The key a tap at (x, y) types, or 0 for none.
BYTE KeyForTap(int x, int y, const HostRect& rect) {
    const POINT first = IconOrigin(rect);
    if (IsInsideBox(x, y, first)) return gLeafturn.mode == kOneIcon ? VK_TAB : kDigitZeroKey;
    const POINT second = {first.x, first.y + kIconSize};
    if (gLeafturn.mode == kTwoIcons && IsInsideBox(x, y, second)) return VK_TAB;
    return 0;
}

void SendKey(BYTE key) {
    keybd_event(key, 0, 0, kInjectedKeyMark);
    MessageBeep(MB_OK);
    keybd_event(key, 0, KEYEVENTF_KEYUP, kInjectedKeyMark);
}

void DrawLoadedIcon(HDC dc, int x, int y, HICON icon) {
    if (icon) DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

}  // namespace

LeafturnState gLeafturn;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) gLeafturn.instance = instance;
    return TRUE;
}

VLT_PLUGIN_EXPORT int SetPlug() { return kPluginInterfaceVersion; }

VLT_PLUGIN_EXPORT int OnInit(int level) {
    // Below the lower threshold the mode stays as it was.
    if (level >= kTwoIconLevel) gLeafturn.mode = kTwoIcons;
    if (level >= kOneIconLevel) gLeafturn.mode = kOneIcon;
    gLeafturn.firstIcon = LoadIconW(gLeafturn.instance, MAKEINTRESOURCEW(IDI_PAGE_BOOK));
    gLeafturn.secondIcon = LoadIconW(gLeafturn.instance, MAKEINTRESOURCEW(IDI_PAGE_ARROW));
    gLeafturn.adjustX = -116;
    gLeafturn.adjustY = 0;
    LoadAdjustments();
    SaveAdjustments();
    return 0;
}

VLT_PLUGIN_EXPORT int OnTerm() { return 0; }

VLT_PLUGIN_EXPORT int SetPage(int page) {
    gLeafturn.page = page;
    return 0;
}

VLT_PLUGIN_EXPORT int OnPaint(int, HDC dc, const HostRect* rect) {
    LoadAdjustments();
    const POINT origin = IconOrigin(*rect);
    DrawLoadedIcon(dc, origin.x, origin.y, gLeafturn.firstIcon);
    if (gLeafturn.mode == kTwoIcons) DrawLoadedIcon(dc, origin.x, origin.y + kIconSize, gLeafturn.secondIcon);
    return 0;
}

VLT_PLUGIN_EXPORT int OnTapUp(HWND, int x, int y, const HostRect* rect) {
    const BYTE key = KeyForTap(x, y, *rect);
    if (key == 0) return 0;
    SendKey(key);
    return 1;
}
