/*
 * Paints the gallery's owner-drawn swatch button: a face filled with one of three colours, a
 * one-pixel black frame, and the button's own text in white, centred on it. GDI objects made here
 * are deleted before returning, and any selected into the caller's DC are put back first.
 */
#include "Swatch.h"

namespace {

// Three colours, indexed by gGallery.swatchColour through SwatchColour.
constexpr COLORREF kColours[kSwatchColourCount] = {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255)};
constexpr COLORREF kFrame = RGB(0, 0, 0);
constexpr COLORREF kLabel = RGB(255, 255, 255);

void outline(HDC dc, RECT rect) {
    // NULL_BRUSH keeps Rectangle from painting over the face, so only the pen's frame is drawn.
    HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HPEN pen = CreatePen(PS_SOLID, 1, kFrame);
    HGDIOBJ previousPen = SelectObject(dc, pen);
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
    // The previous pen goes back in first, because a pen still selected into a DC must not be
    // deleted.
    SelectObject(dc, previousPen);
    SelectObject(dc, previousBrush);
    DeleteObject(pen);
}

void label(HDC dc, RECT rect, HWND button) {
    WCHAR text[32] = {};
    // Text longer than 31 characters is cut.
    GetWindowTextW(button, text, 32);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kLabel);
    DrawTextW(dc, text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

// The index wraps around: 4 gives green, at index 1.
COLORREF SwatchColour(int index) { return kColours[index % kSwatchColourCount]; }

// Pressed, the label sinks by a pixel; with the focus it gets a second frame inside.
void DrawSwatch(const DRAWITEMSTRUCT& item, int colourIndex) {
    RECT face = item.rcItem;
    HBRUSH brush = CreateSolidBrush(SwatchColour(colourIndex));
    FillRect(item.hDC, &face, brush);
    DeleteObject(brush);
    outline(item.hDC, face);
    if (item.itemState & ODS_FOCUS) {
        // Shrinking by 2 puts the focus frame two pixels inside the outer one.
        InflateRect(&face, -2, -2);
        outline(item.hDC, face);
    }
    RECT text = item.rcItem;
    if (item.itemState & ODS_SELECTED) OffsetRect(&text, 1, 1);
    label(item.hDC, text, item.hwndItem);
}
