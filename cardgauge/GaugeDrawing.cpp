#include "GaugeDrawing.h"

#include "CardRow.h"

#include <algorithm>

namespace {

constexpr UINT kTextFormat = DT_LEFT | DT_NOCLIP;

void DrawTextAt(HDC dc, RECT* rect, LPCWSTR text) { DrawTextW(dc, text, -1, rect, kTextFormat); }

}  // namespace

void DrawGauge(HDC dc, int x, int y, const CardTable& cards) {
    for (const CardSlot& slot : cards.slots) {
        CardRow row;
        if (!MakeCardRow(slot, row)) continue;
        DrawCardBar(dc, x, y, int(row.barWidth), kBarColour);
        RECT textRect = {x + 2, y, x + 100, y + 8};
        DrawOutlinedText(dc, &textRect, row.text, kTextColour, kOutlineColour);
        y -= kRowPitch;
    }
}

int WidestRowText(HDC dc, const CardTable& cards) {
    int widest = 0;
    for (const CardSlot& slot : cards.slots) {
        CardRow row;
        if (!MakeCardRow(slot, row)) continue;
        RECT extent = {0, 0, 0, 0};
        DrawTextW(dc, row.text, -1, &extent, kTextFormat | DT_CALCRECT);
        widest = std::max(widest, int(extent.right));
    }
    return widest;
}

void DrawCardBar(HDC dc, int x, int y, int barWidth, COLORREF colour) {
    const int right = x + kFrameWidth - 1;
    const int bottom = y + kFrameHeight - 1;
    const POINT frame[] = {{x, y}, {x, bottom}, {right, bottom}, {right, y}, {x, y}};
    Polyline(dc, frame, 5);

    const RECT inside = {x + 1, y + 1, right, bottom};
    FillRect(dc, &inside, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    const RECT bar = {x + 2, y + 2, x + 2 + barWidth, bottom - 1};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &bar, brush);
    DeleteObject(brush);
}

void DrawOutlinedText(HDC dc, RECT* rect, LPCWSTR text, COLORREF textColour, COLORREF outlineColour) {
    // Outline copies left, right, above and below the text's place, then the text itself.
    struct Step { int dx, dy; };
    constexpr Step kOutlineSteps[] = {{0, 0}, {2, 0}, {-1, -1}, {0, 2}};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, outlineColour);
    for (const Step& step : kOutlineSteps) {
        rect->left += step.dx;
        rect->top += step.dy;
        DrawTextAt(dc, rect, text);
    }
    rect->top -= 1;
    SetTextColor(dc, textColour);
    DrawTextAt(dc, rect, text);
}
