// The frame and caption around a window's client area. Their sizes follow from the styles and
// the system metrics; how they look is left to the painter the controls library registers.
#pragma once

#include <windows.h>

#include <string_view>

namespace vlt::user {

class Window;

// All rectangles in window coordinates (the window's top-left corner is 0,0).
struct NonClientLayout {
    RECT window{};
    RECT client{};
    RECT caption{};   // empty without WS_CAPTION
    RECT okButton{};  // empty without WS_EX_CAPTIONOKBTN on a caption
    int border = 0;   // thickness of the outer frame
    bool dialogFrame = false;  // a raised dialog frame rather than a thin line
    bool clientEdge = false;   // a sunken edge just outside the client area
};

NonClientLayout nonClientLayout(DWORD style, DWORD exStyle, int width, int height);
// How far the client area sits inside the window on each side.
RECT clientInsets(DWORD style, DWORD exStyle);
// HTCLIENT, HTCAPTION, HTOKBUTTON, HTBORDER or HTNOWHERE for a point in window coordinates.
int hitTest(const NonClientLayout& layout, POINT windowPoint);

struct NonClientFrame {
    HWND window = nullptr;
    NonClientLayout layout;
    std::u16string_view title;
    bool okPressed = false;
};

// Draws the frame bands and the caption, never inside layout.client.
using NonClientPainter = void (*)(HDC dc, const NonClientFrame& frame);
void setNonClientPainter(NonClientPainter painter);
// Paints the window's frame now through the registered painter; nothing without one.
void paintNonClient(Window& window);

}  // namespace vlt::user
