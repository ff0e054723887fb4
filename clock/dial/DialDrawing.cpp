#include "dial/DialDrawing.h"

#include "dial/DialGeometry.h"
#include "dial/NumberPlacement.h"
#include "glyphs/GlyphStamp.h"
#include "module/ModuleObjects.h"

namespace horlan {

namespace {

void stampNumber(HDC dc, const NumberPlacement& number) {
    StampGlyph(dc, number.left, number.top, number.width, number.height, glyphSheet, number.sourceLeft,
               number.sourceTop, number.color);
}

}  // namespace

void DrawLine(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF color, int32_t width) {
    HPEN pen = CreatePen(PS_SOLID, width, color);
    HGDIOBJ previous = SelectObject(dc, pen);
    const POINT ends[2] = {{x1, y1}, {x2, y2}};
    Polyline(dc, ends, 2);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

void DrawDial(HDC dc, int32_t left, int32_t top, COLORREF color) {
    const ClockSettings& settings = clockSettings;
    const DialGeometry dial(dialTables, left, top, settings.Width, settings.Height);
    for (int i = 0; i < kDialPositions; ++i) {
        const POINT dot = dial.dot(i);
        if (settings.DrawScale) SetPixel(dc, dot.x, dot.y, color);
        if (i % 5 != 0) continue;
        if (settings.DrawScale) {
            const POINT tick = dial.tickEnd(i);
            DrawLine(dc, dot.x, dot.y, tick.x, tick.y, color, 0);
        }
        if (settings.DrawNumber)
            stampNumber(dc, PlaceNumber(i / 5, dial.numberCentre(i), settings.NumType, settings.ColorNumber));
    }
}

void DrawHands(HDC dc) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const ClockSettings& settings = clockSettings;
    const DialGeometry dial(dialTables, settings.X, settings.Y, settings.Width, settings.Height);
    const POINT centre = dial.centre();
    const POINT minuteEnd = dial.minuteHandEnd(now.wMinute);
    const POINT hourEnd = dial.hourHandEnd(now.wHour, now.wMinute);
    DrawLine(dc, centre.x, centre.y, minuteEnd.x, minuteEnd.y, settings.ColorLong, settings.NumBold);
    DrawLine(dc, centre.x, centre.y, hourEnd.x, hourEnd.y, settings.ColorShort, settings.NumBold);
}

}  // namespace horlan
