// A solid or null brush.
#pragma once

#include "gdi/GdiObject.h"

namespace vlt::gdi {

class Brush : public GdiObject {
public:
    Brush(UINT style, COLORREF color, bool stock = false)
        : GdiObject(OBJ_BRUSH, stock), style_(style), color_(color) {}

    bool isNull() const { return style_ == BS_NULL; }
    COLORREF color() const { return color_; }
    LOGBRUSH record() const { return {style_, color_, 0}; }

private:
    UINT style_;
    COLORREF color_;
};

}  // namespace vlt::gdi
