// The look of every control and dialog: grey faces, 3-D edges, the blue caption, focus and
// selection. Controls say what to draw and where; this decides how it looks.
#pragma once

#include "controls/ScrollBarParts.h"
#include "user/NonClientArea.h"

#include <windows.h>

#include <string_view>

namespace vlt::controls {

struct ButtonLook {
    bool pressed = false;
    bool isDefault = false;
    bool focused = false;
    bool enabled = true;
};

class StylePainter {
public:
    static constexpr COLORREF faceColor = RGB(192, 192, 192);
    static constexpr COLORREF lightColor = RGB(255, 255, 255);
    static constexpr COLORREF shadowColor = RGB(128, 128, 128);
    static constexpr COLORREF darkShadowColor = RGB(0, 0, 0);
    static constexpr COLORREF windowColor = RGB(255, 255, 255);
    static constexpr COLORREF textColor = RGB(0, 0, 0);
    static constexpr COLORREF grayTextColor = RGB(128, 128, 128);
    static constexpr COLORREF highlightColor = RGB(0, 0, 128);
    static constexpr COLORREF highlightTextColor = RGB(255, 255, 255);
    static constexpr COLORREF captionColor = RGB(0, 0, 128);
    static constexpr int checkSize = 13;
    static constexpr int editMargin = 2;
    static constexpr int comboButtonWidth = 13;
    static constexpr int focusInset = 3;  // from a push button's edge to its focus rectangle

    // A push button tall enough that its focus rectangle clears a line of text, even inside a
    // default button's extra frame.
    static int pushButtonHeight(int textHeight) { return textHeight + 2 * (focusInset + 1); }
    // The window system's width of a vertical scroll bar, which is also a horizontal one's height.
    static int scrollBarWidth() { return GetSystemMetrics(SM_CXVSCROLL); }

    static void fill(HDC dc, const RECT& rect, COLORREF color);
    static void raisedEdge(HDC dc, const RECT& rect);
    static void sunkenEdge(HDC dc, const RECT& rect);
    static void frame(HDC dc, const RECT& rect, COLORREF color);
    static void focusRect(HDC dc, const RECT& rect);
    static void drawLabel(HDC dc, RECT rect, std::u16string_view text, UINT format, COLORREF color);

    // The window system's frame and caption painter.
    static void nonClientFrame(HDC dc, const user::NonClientFrame& frame);
    static void pushButton(HDC dc, const RECT& rect, std::u16string_view label, const ButtonLook& look);
    static void checkBox(HDC dc, const RECT& rect, std::u16string_view label, UINT check, const ButtonLook& look);
    static void groupBox(HDC dc, const RECT& rect, std::u16string_view label);
    static void editField(HDC dc, const RECT& rect, bool enabled);
    static void textRun(HDC dc, int x, int y, std::u16string_view run, bool selected, bool enabled);
    static void comboButton(HDC dc, const RECT& rect, bool pressed);
    static void listRow(HDC dc, const RECT& rect, std::u16string_view label, bool selected, bool enabled);
    // A selection kept shown in a list that does not have the focus.
    static void inactiveListRow(HDC dc, const RECT& rect, std::u16string_view label);
    static void headerItem(HDC dc, const RECT& rect, std::u16string_view label, UINT format);
    static void tab(HDC dc, const RECT& rect, std::u16string_view label, bool selected);
    static void tabPanel(HDC dc, const RECT& rect);
    static void scrollBar(HDC dc, const ScrollBarParts& bar);
};

}  // namespace vlt::controls
