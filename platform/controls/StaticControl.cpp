#include "controls/StaticControl.h"

#include "controls/StylePainter.h"

namespace vlt::controls {

namespace {

// An SS_ICON static names its icon by resource, "#103" or an ordinal name as a template gives it.
HICON loadNamedIcon(HINSTANCE instance, LPCWSTR name) {
    if (!name) return nullptr;
    if (!IS_INTRESOURCE(name) && name[0] == u'#') {
        int number = 0;
        for (const WCHAR* digit = name + 1; *digit >= u'0' && *digit <= u'9'; ++digit) number = number * 10 + (*digit - u'0');
        name = MAKEINTRESOURCEW(number);
    }
    return HICON(LoadImageW(instance, name, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
}

UINT alignmentOf(DWORD style) {
    UINT wrapping = DT_WORDBREAK | (style & SS_EDITCONTROL ? DT_EDITCONTROL : 0);
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: return DT_CENTER | wrapping;
    case SS_RIGHT: return DT_RIGHT | wrapping;
    case SS_LEFTNOWORDWRAP: return DT_LEFT | DT_SINGLELINE;
    default: return DT_LEFT | wrapping;
    }
}

}  // namespace

StaticControl::StaticControl(HWND window, const CREATESTRUCTW& create) : Control(window) {
    if ((DWORD(create.style) & SS_TYPEMASK) == SS_ICON) icon_ = loadNamedIcon(create.hInstance, create.lpszName);
}

LRESULT StaticControl::ownMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case STM_SETICON: {
        HICON previous = icon_;
        icon_ = reinterpret_cast<HICON>(wParam);
        invalidate();
        return LRESULT(previous);
    }
    case STM_GETICON: return LRESULT(icon_);
    case WM_DESTROY: if (icon_) DestroyIcon(icon_); break;
    }
    return Control::ownMessage(message, wParam, lParam);
}

void StaticControl::draw(HDC dc, const RECT& client) const {
    StylePainter::fill(dc, client, StylePainter::faceColor);
    if ((style() & SS_TYPEMASK) == SS_ICON) {
        if (icon_) DrawIconEx(dc, 0, 0, icon_, 0, 0, 0, nullptr, DI_NORMAL);
        return;
    }
    COLORREF color = IsWindowEnabled(window()) ? StylePainter::textColor : StylePainter::grayTextColor;
    StylePainter::drawLabel(dc, client, text(), alignmentOf(style()), color);
}

}  // namespace vlt::controls
