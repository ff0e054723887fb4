#include "user/NonClientArea.h"

#include "user/PaintScheduler.h"
#include "user/WindowTree.h"

#include <algorithm>

namespace vlt::user {
namespace {

NonClientPainter registeredPainter = nullptr;

bool hasDialogFrame(DWORD style, DWORD exStyle) { return (style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME); }

int borderOf(DWORD style, DWORD exStyle) {
    if (hasDialogFrame(style, exStyle)) return GetSystemMetrics(SM_CXDLGFRAME);
    return style & WS_BORDER ? GetSystemMetrics(SM_CXBORDER) : 0;
}

bool hasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

RECT okButtonIn(const RECT& caption) {
    int margin = 2;
    int width = (caption.bottom - caption.top) + 4;
    return {caption.right - margin - width, caption.top + margin, caption.right - margin, caption.bottom - margin};
}

}  // namespace

RECT clientInsets(DWORD style, DWORD exStyle) {
    int border = borderOf(style, exStyle);
    int edge = exStyle & WS_EX_CLIENTEDGE ? GetSystemMetrics(SM_CXEDGE) : 0;
    int caption = hasCaption(style) ? GetSystemMetrics(SM_CYCAPTION) : 0;
    return {border + edge, border + edge + caption, border + edge, border + edge};
}

NonClientLayout nonClientLayout(DWORD style, DWORD exStyle, int width, int height) {
    NonClientLayout layout;
    RECT insets = clientInsets(style, exStyle);
    layout.window = {0, 0, width, height};
    layout.client = {insets.left, insets.top, std::max<int>(insets.left, width - insets.right),
                     std::max<int>(insets.top, height - insets.bottom)};
    layout.border = borderOf(style, exStyle);
    layout.dialogFrame = hasDialogFrame(style, exStyle);
    layout.clientEdge = exStyle & WS_EX_CLIENTEDGE;
    if (hasCaption(style)) {
        int b = layout.border;
        layout.caption = {b, b, std::max(b, width - b), b + GetSystemMetrics(SM_CYCAPTION)};
        if (exStyle & WS_EX_CAPTIONOKBTN) layout.okButton = okButtonIn(layout.caption);
    }
    return layout;
}

int hitTest(const NonClientLayout& layout, POINT windowPoint) {
    if (PtInRect(&layout.client, windowPoint)) return HTCLIENT;
    if (PtInRect(&layout.okButton, windowPoint)) return HTOKBUTTON;
    if (PtInRect(&layout.caption, windowPoint)) return HTCAPTION;
    return PtInRect(&layout.window, windowPoint) ? HTBORDER : HTNOWHERE;
}

void setNonClientPainter(NonClientPainter painter) { registeredPainter = painter; }

void paintNonClient(Window& window) {
    NonClientLayout layout = window.nonClientLayout();
    if (!registeredPainter || EqualRect(&layout.window, &layout.client)) return;
    HDC dc = paintScheduler().frameDC(window);
    if (!dc) return;
    registeredPainter(dc, {window.handle(), layout, window.text, window.okButtonPressed});
    paintScheduler().releaseDC(dc);
}

}  // namespace vlt::user

VLT_API BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect) return FALSE;
    RECT insets = vlt::user::clientInsets(style, exStyle);
    *rect = {rect->left - insets.left, rect->top - insets.top, rect->right + insets.right, rect->bottom + insets.bottom};
    return TRUE;
}
