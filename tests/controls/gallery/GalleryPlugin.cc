// Gallery: a "Gallery" button on the home screen; a tap on it opens the control gallery.
#include "GalleryDialog.h"
#include "GalleryState.h"
#include "MessageRecorder.h"

#include "plugin_api.h"

namespace {

// The button is 60 by 20 pixels and sits 4 pixels in from the host area's right and bottom edges.
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 20;
constexpr int kButtonMargin = 4;
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kLight = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kText = RGB(0, 0, 0);

// The button sits in the host area's bottom-right corner, clear of the clock and the page keys.
RECT buttonRect(const HostRect& host) {
    // For example, with right 240 and bottom 320, the button spans x 176 to 236 and y 296 to 316.
    return {host.right - kButtonMargin - kButtonWidth, host.bottom - kButtonMargin - kButtonHeight,
            host.right - kButtonMargin, host.bottom - kButtonMargin};
}

void fill(HDC dc, RECT rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void drawButton(HDC dc, RECT rect) {
    // The layers give a raised edge. Shadow fills the whole rectangle, light covers all but the
    // last column and row, which leaves shadow on the right and bottom, and face covers all but
    // the first and last, which leaves light on the top and left.
    fill(dc, rect, kShadow);
    fill(dc, {rect.left, rect.top, rect.right - 1, rect.bottom - 1}, kLight);
    fill(dc, {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, kFace);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kText);
    DrawTextW(dc, u"Gallery", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

GalleryState gGallery;

extern "C" BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    // The instance is kept for loading dialogs, icons and sheet pages from this module.
    if (reason == DLL_PROCESS_ATTACH) gGallery.instance = instance;
    return TRUE;
}

VLT_PLUGIN_EXPORT int SetPlug() { return kPluginInterfaceVersion; }

VLT_PLUGIN_EXPORT int OnInit(int) {
    // Clearing at init means GalleryLog readers see only the entries made since OnInit.
    ClearGalleryLog();
    return 0;
}

VLT_PLUGIN_EXPORT int OnTerm() { return 0; }

VLT_PLUGIN_EXPORT int OnPaint(int, HDC dc, const HostRect* rect) {
    drawButton(dc, buttonRect(*rect));
    return 0;
}

VLT_PLUGIN_EXPORT int OnTapUp(HWND host, int x, int y, const HostRect* rect) {
    // PtInRect excludes the right and bottom edges, so a tap on either misses.
    const RECT button = buttonRect(*rect);
    const POINT tap = {x, y};
    if (!PtInRect(&button, tap)) return 0;
    // OpenGallery blocks until the gallery closes; returning 1 tells the host the tap was taken.
    OpenGallery(host);
    return 1;
}
