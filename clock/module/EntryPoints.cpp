/*
 * Implements the callbacks the host calls, all working on the module-wide records. OnInit resets
 * the settings and then loads the stored ones, so values that cannot be read keep their defaults.
 * It loads the glyph sheet before PrerenderDial, which stamps from it. The timer redraws only when
 * the hour or minute changes. A tap on the clock's corner opens the settings sheet. Any other tap
 * on the clock starts a drag that moves, clamps and finally saves the position.
 */
#include "module/EntryPoints.h"

#include "dial/DialTables.h"
#include "module/ClockHitTest.h"
#include "module/ClockRender.h"
#include "module/ModuleObjects.h"
#include "resource.h"
#include "settings_ui/SettingsSheet.h"

using namespace horlan;

namespace {

constexpr int kSheetConfirmed = 1;

// lastDrawnTime starts at 00:00, so ticks during that minute draw nothing until the minute
// changes.
bool sameMinuteAsDrawn(const SYSTEMTIME& now) {
    return now.wMinute == lastDrawnTime.wMinute && now.wHour == lastDrawnTime.wHour;
}

void redrawInto(HWND host) {
    HDC dc = GetDC(host);
    RenderClock(dc);
    ReleaseDC(host, dc);
}

// With Width 64, a tap at x 100 sets X to 68 before clamping.
void centreOn(int x, int y, const HostRect& rect) {
    clockSettings.X = x - clockSettings.Width / 2;
    clockSettings.Y = y - clockSettings.Height / 2;
    ClampClockPosition(rect);
}

// Only a confirmed sheet reloads and re-renders the picture. Release runs before LoadDialPicture,
// whose built-in fallback depends on dialSurface.dib.
void runSettingsSheet(HWND host) {
    sheetOpen = 1;
    const int result = RunSettingsSheet();
    sheetOpen = 0;
    if (result != kSheetConfirmed) return;
    Release(dialSurface);
    LoadDialPicture();
    PrerenderDial();
    InvalidateRect(host, nullptr, FALSE);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    // The instance is kept for every later resource lookup.
    if (reason == DLL_PROCESS_ATTACH) moduleInstance = instance;
    if (reason == DLL_PROCESS_DETACH) {
        Release(dialSurface);
        glyphSheet.Destroy();
    }
    return TRUE;
}

VLT_PLUGIN_EXPORT int SetPlug() { return kPluginInterfaceVersion; }

VLT_PLUGIN_EXPORT int OnInit(int) {
    BuildDialTables(dialTables);
    ResetClockSettings(clockSettings);
    LoadClockSettings(clockSettings);
    LoadDialPicture();
    glyphSheet.LoadFromResource(moduleInstance, IDB_GLYPH_SHEET);
    PrerenderDial();
    return 0;
}

VLT_PLUGIN_EXPORT int OnTerm() {
    SaveClockSettings(clockSettings);
    return 0;
}

VLT_PLUGIN_EXPORT int OnPaint(int, HDC dc, const HostRect* rect) {
    ClampClockPosition(*rect);
    RenderClock(dc);
    return 0;
}

VLT_PLUGIN_EXPORT int OnTimer(HWND host, int flag) {
    // A zero flag is ignored.
    if (flag == 0) return 0;
    SYSTEMTIME now;
    GetLocalTime(&now);
    if (sameMinuteAsDrawn(now)) return 0;
    // With Transmission, only the clock's rectangle is invalidated, leaving the drawing to a later
    // paint. Otherwise the clock is drawn at once.
    if (clockSettings.Transmission) {
        const RECT clock = ClockRect(clockSettings);
        InvalidateRect(host, &clock, FALSE);
    } else {
        redrawInto(host);
    }
    lastDrawnTime.wHour = now.wHour;
    lastDrawnTime.wMinute = now.wMinute;
    return 0;
}

VLT_PLUGIN_EXPORT int OnTapDown(HWND host, int x, int y) {
    // While the settings sheet runs, every tap is taken and none is acted on.
    if (sheetOpen) return 1;
    if (!HitsClock(clockSettings, x, y)) return 0;
    if (OnSettingsCorner(clockSettings, x, y)) {
        runSettingsSheet(host);
    } else {
        clockSettings.Dragging = 1;
        // Capture keeps move and up messages coming while the drag leaves the host's area.
        SetCapture(host);
    }
    return 1;
}

// Both the place the clock left and the one it now covers are invalidated, so the moving
// clock is drawn whole.
VLT_PLUGIN_EXPORT int OnTapMove(HWND host, int x, int y, const HostRect* rect) {
    if (!clockSettings.Dragging) return 0;
    const RECT left = ClockRect(clockSettings);
    centreOn(x, y, *rect);
    const RECT covered = ClockRect(clockSettings);
    InvalidateRect(host, &left, FALSE);
    InvalidateRect(host, &covered, FALSE);
    return 1;
}

VLT_PLUGIN_EXPORT int OnTapUp(HWND host, int x, int y, const HostRect* rect) {
    // Without a drag, taps over the clock are still reported as taken.
    if (!clockSettings.Dragging) return HitsClock(clockSettings, x, y) ? 1 : 0;
    clockSettings.Dragging = 0;
    ReleaseCapture();
    centreOn(x, y, *rect);
    InvalidateRect(host, nullptr, FALSE);
    // The drop position is stored at once, not only at OnTerm.
    SaveClockSettings(clockSettings);
    return 1;
}
