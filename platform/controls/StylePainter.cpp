#include "controls/StylePainter.h"

#include <algorithm>

namespace vlt::controls {

namespace {

void line(HDC dc, int x0, int y0, int x1, int y1, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

// Top and left in one colour, bottom and right in the other, one pixel wide.
void bevel(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
    line(dc, r.left, r.bottom - 1, r.left, r.top, topLeft);
    line(dc, r.left, r.top, r.right - 1, r.top, topLeft);
    line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1, bottomRight);
    line(dc, r.right - 1, r.bottom - 1, r.left - 1, r.bottom - 1, bottomRight);
}

RECT inset(RECT r, int by) {
    InflateRect(&r, -by, -by);
    return r;
}

// A small solid triangle pointing along (dx, dy), one of the four axis directions.
void arrow(HDC dc, int centreX, int centreY, int dx, int dy, COLORREF color) {
    for (int row = 0; row < 4; ++row) {
        int along = row - 2;
        if (dx == 0) line(dc, centreX - 3 + row, centreY + dy * along, centreX + 4 - row, centreY + dy * along, color);
        else line(dc, centreX + dx * along, centreY - 3 + row, centreX + dx * along, centreY + 4 - row, color);
    }
}

void arrowButton(HDC dc, const RECT& rect, int dx, int dy) {
    StylePainter::fill(dc, rect, StylePainter::faceColor);
    StylePainter::raisedEdge(dc, rect);
    arrow(dc, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, dx, dy, StylePainter::textColor);
}

}  // namespace

void StylePainter::fill(HDC dc, const RECT& rect, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void StylePainter::raisedEdge(HDC dc, const RECT& rect) {
    bevel(dc, rect, lightColor, darkShadowColor);
    bevel(dc, inset(rect, 1), faceColor, shadowColor);
}

void StylePainter::sunkenEdge(HDC dc, const RECT& rect) {
    bevel(dc, rect, shadowColor, lightColor);
    bevel(dc, inset(rect, 1), darkShadowColor, faceColor);
}

void StylePainter::frame(HDC dc, const RECT& rect, COLORREF color) {
    bevel(dc, rect, color, color);
}

void StylePainter::focusRect(HDC dc, const RECT& rect) {
    for (int x = rect.left; x < rect.right; x += 2) {
        SetPixel(dc, x, rect.top, textColor);
        SetPixel(dc, x, rect.bottom - 1, textColor);
    }
    for (int y = rect.top; y < rect.bottom; y += 2) {
        SetPixel(dc, rect.left, y, textColor);
        SetPixel(dc, rect.right - 1, y, textColor);
    }
}

void StylePainter::drawLabel(HDC dc, RECT rect, std::u16string_view label, UINT format, COLORREF color) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextW(dc, label.data(), int(label.size()), &rect, format | DT_NOPREFIX);
}

void StylePainter::nonClientFrame(HDC dc, const user::NonClientFrame& frame) {
    const user::NonClientLayout& layout = frame.layout;
    if (layout.dialogFrame) raisedEdge(dc, layout.window);
    else if (layout.border) StylePainter::frame(dc, layout.window, darkShadowColor);
    for (int ring = layout.dialogFrame ? 2 : layout.border; ring < layout.border; ++ring)
        StylePainter::frame(dc, inset(layout.window, ring), faceColor);
    if (layout.clientEdge) {
        RECT edge = layout.client;
        InflateRect(&edge, 2, 2);
        sunkenEdge(dc, edge);
    }
    if (IsRectEmpty(&layout.caption)) return;
    fill(dc, layout.caption, captionColor);
    HGDIOBJ previousFont = nullptr;
    if (auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(frame.window, WM_GETFONT, 0, 0))) previousFont = SelectObject(dc, font);
    RECT label{layout.caption.left + 4, layout.caption.top, layout.okButton.left ? layout.okButton.left : layout.caption.right,
               layout.caption.bottom};
    drawLabel(dc, label, frame.title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, highlightTextColor);
    if (!IsRectEmpty(&layout.okButton)) pushButton(dc, layout.okButton, u"OK", {.pressed = frame.okPressed});
    if (previousFont) SelectObject(dc, previousFont);
}

void StylePainter::pushButton(HDC dc, const RECT& rect, std::u16string_view label, const ButtonLook& look) {
    fill(dc, rect, faceColor);
    RECT body = rect;
    if (look.isDefault) {
        frame(dc, rect, darkShadowColor);
        body = inset(rect, 1);
    }
    if (look.pressed) frame(dc, body, shadowColor);
    else raisedEdge(dc, body);
    RECT area = body;
    if (look.pressed) OffsetRect(&area, 1, 1);
    drawLabel(dc, area, label, DT_CENTER | DT_VCENTER | DT_SINGLELINE, look.enabled ? textColor : grayTextColor);
    if (look.focused) focusRect(dc, inset(body, focusInset));
}

// An indeterminate box is grey with a grey check.
void StylePainter::checkBox(HDC dc, const RECT& rect, std::u16string_view label, UINT check, const ButtonLook& look) {
    int top = rect.top + (rect.bottom - rect.top - checkSize) / 2;
    RECT box{rect.left, top, rect.left + checkSize, top + checkSize};
    bool indeterminate = check == BST_INDETERMINATE;
    fill(dc, box, look.pressed || indeterminate ? faceColor : windowColor);
    sunkenEdge(dc, box);
    if (check != BST_UNCHECKED) {
        COLORREF ink = indeterminate ? shadowColor : textColor;
        for (int i = 0; i < 3; ++i) {
            line(dc, box.left + 3, box.top + 5 + i, box.left + 5, box.top + 7 + i, ink);
            line(dc, box.left + 5, box.top + 7 + i, box.left + 10, box.top + 2 + i, ink);
        }
    }
    RECT area{box.right + 4, rect.top, rect.right, rect.bottom};
    drawLabel(dc, area, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE, look.enabled ? textColor : grayTextColor);
    if (look.focused) focusRect(dc, {area.left - 1, rect.top, rect.right, rect.bottom});
}

void StylePainter::groupBox(HDC dc, const RECT& rect, std::u16string_view label) {
    RECT border{rect.left, rect.top + 6, rect.right, rect.bottom};
    bevel(dc, border, shadowColor, lightColor);
    bevel(dc, inset(border, 1), lightColor, shadowColor);
    SIZE extent{};
    GetTextExtentPoint32W(dc, label.data(), int(label.size()), &extent);
    if (label.empty()) return;
    RECT area{rect.left + 6, rect.top, rect.left + 10 + extent.cx, rect.top + extent.cy};
    fill(dc, area, faceColor);
    drawLabel(dc, {area.left + 2, area.top, area.right, area.bottom}, label, DT_LEFT | DT_SINGLELINE, textColor);
}

void StylePainter::editField(HDC dc, const RECT& rect, bool enabled) {
    fill(dc, rect, enabled ? windowColor : faceColor);
}

void StylePainter::textRun(HDC dc, int x, int y, std::u16string_view run, bool selected, bool enabled) {
    if (run.empty()) return;
    SIZE extent{};
    GetTextExtentPoint32W(dc, run.data(), int(run.size()), &extent);
    if (selected) fill(dc, {x, y, x + extent.cx, y + extent.cy}, highlightColor);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, selected ? highlightTextColor : enabled ? textColor : grayTextColor);
    ExtTextOutW(dc, x, y, 0, nullptr, run.data(), UINT(run.size()), nullptr);
}

void StylePainter::comboButton(HDC dc, const RECT& rect, bool pressed) {
    fill(dc, rect, faceColor);
    if (pressed) frame(dc, rect, shadowColor);
    else raisedEdge(dc, rect);
    int shift = pressed ? 1 : 0;
    arrow(dc, (rect.left + rect.right) / 2 + shift, (rect.top + rect.bottom) / 2 + shift, 0, 1, textColor);
}

void StylePainter::listRow(HDC dc, const RECT& rect, std::u16string_view label, bool selected, bool enabled) {
    if (selected) fill(dc, rect, highlightColor);
    RECT area{rect.left + 2, rect.top, rect.right - 2, rect.bottom};
    COLORREF color = selected ? highlightTextColor : enabled ? textColor : grayTextColor;
    drawLabel(dc, area, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, color);
}

void StylePainter::inactiveListRow(HDC dc, const RECT& rect, std::u16string_view label) {
    fill(dc, rect, faceColor);
    RECT area{rect.left + 2, rect.top, rect.right - 2, rect.bottom};
    drawLabel(dc, area, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, textColor);
}

void StylePainter::headerItem(HDC dc, const RECT& rect, std::u16string_view label, UINT format) {
    fill(dc, rect, faceColor);
    raisedEdge(dc, rect);
    RECT area{rect.left + 4, rect.top, rect.right - 4, rect.bottom};
    drawLabel(dc, area, label, format | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, textColor);
}

void StylePainter::tab(HDC dc, const RECT& rect, std::u16string_view label, bool selected) {
    RECT body = rect;
    if (!selected) body.top += 2;
    fill(dc, body, faceColor);
    line(dc, body.left, body.bottom - 1, body.left, body.top + 2, lightColor);
    line(dc, body.left, body.top + 2, body.left + 2, body.top, lightColor);
    line(dc, body.left + 2, body.top, body.right - 3, body.top, lightColor);
    line(dc, body.right - 2, body.top + 1, body.right - 2, body.bottom, shadowColor);
    line(dc, body.right - 1, body.top + 2, body.right - 1, body.bottom, darkShadowColor);
    drawLabel(dc, body, label, DT_CENTER | DT_VCENTER | DT_SINGLELINE, textColor);
}

void StylePainter::tabPanel(HDC dc, const RECT& rect) {
    fill(dc, rect, faceColor);
    raisedEdge(dc, rect);
}

void StylePainter::scrollBar(HDC dc, const ScrollBarParts& bar) {
    fill(dc, bar.rect(), RGB(224, 224, 224));
    int dx = bar.vertical() ? 0 : 1;
    int dy = bar.vertical() ? 1 : 0;
    arrowButton(dc, bar.backArrow(), -dx, -dy);
    arrowButton(dc, bar.forwardArrow(), dx, dy);
    RECT thumb = bar.thumb();
    if (IsRectEmpty(&thumb)) return;
    fill(dc, thumb, faceColor);
    raisedEdge(dc, thumb);
}

}  // namespace vlt::controls
