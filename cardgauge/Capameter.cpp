// Capameter: for each storage card, a framed bar of its used share with its label and sizes.
#include "Adjustments.h"
#include "CardTable.h"
#include "GaugeDrawing.h"
#include "GaugePlacement.h"

#include "plugin_api.h"

#include <algorithm>

namespace {

struct GaugeState {
    int32_t level;
    Adjustments adjustments;
    HostRect hostRect;  // from the latest paint
    int paintedTextWidth;  // the widest row text of the latest paint
    CardTable cards;
};

GaugeState gState;

// The refresh covers the widest text on screen, which must go, and the widest to come.
void RefreshGauge(HWND host) {
    HDC dc = GetDC(host);
    const int textWidth = std::max(gState.paintedTextWidth, WidestRowText(dc, gState.cards));
    ReleaseDC(host, dc);
    const RECT area = GaugeRefreshRect(gState.level, gState.hostRect, gState.adjustments, textWidth);
    InvalidateRect(host, &area, FALSE);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

VLT_PLUGIN_EXPORT int SetPlug() { return kPluginInterfaceVersion; }

VLT_PLUGIN_EXPORT int OnInit(int level) {
    gState.level = level;
    gState.adjustments = {0, 0};
    LoadAdjustments(gState.adjustments);
    SaveAdjustments(gState.adjustments);
    ClearCardSlots(gState.cards);
    ScanCards(gState.cards);
    return 0;
}

VLT_PLUGIN_EXPORT int OnTerm() { return 0; }

VLT_PLUGIN_EXPORT int OnPaint(int, HDC dc, const HostRect* rect) {
    gState.hostRect = *rect;
    LoadAdjustments(gState.adjustments);
    const POINT anchor = GaugeAnchor(gState.level, gState.hostRect, gState.adjustments);
    DrawGauge(dc, anchor.x, anchor.y, gState.cards);
    gState.paintedTextWidth = WidestRowText(dc, gState.cards);
    return 0;
}

VLT_PLUGIN_EXPORT int OnTimer(HWND host, int flag) {
    if (flag != 0 && ScanCards(gState.cards)) RefreshGauge(host);
    return 0;
}

VLT_PLUGIN_EXPORT int OnDevice(HWND host) {
    ScanCards(gState.cards);
    RefreshGauge(host);
    return 0;
}
