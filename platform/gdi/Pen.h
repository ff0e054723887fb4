// A pen: cosmetic (width 0 or 1), wide (round caps and joins) or null.
#pragma once

#include "gdi/GdiObject.h"

#include <climits>

namespace vlt::gdi {

class Pen : public GdiObject {
public:
    Pen(int style, int width, COLORREF color, bool stock = false)
        : GdiObject(OBJ_PEN, stock), style_(style), width_(widthOf(width)), color_(color) {}

    bool isNull() const { return style_ == PS_NULL; }
    bool isCosmetic() const { return width_ <= 1; }
    int width() const { return width_; }
    COLORREF color() const { return color_; }
    LOGPEN record() const { return {UINT(style_), {width_, 0}, color_}; }

private:
    // GDI draws a negative width as its magnitude.
    static int widthOf(int width) { return width == INT_MIN ? INT_MAX : (width < 0 ? -width : width); }

    int style_;
    int width_;
    COLORREF color_;
};

}  // namespace vlt::gdi
