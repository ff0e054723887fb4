// Where one hour number is stamped and which glyph cell it uses.
#pragma once

#include <windows.h>

#include <cstdint>

namespace horlan {

struct NumberPlacement {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    int32_t sourceLeft;
    int32_t sourceTop;
    COLORREF color;
};

// Cell q (0 = twelve) centred on (nx, ny) in the band that numType selects.
NumberPlacement PlaceNumber(int q, POINT centre, int32_t numType, COLORREF color);

}  // namespace horlan
