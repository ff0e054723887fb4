// 24-bit pixel bytes as a DIB section holds them: bottom-up rows, blue-green-red.
#pragma once

#include <cstdint>

namespace horlan {

struct PixelBuffer24 {
    uint8_t* bytes = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowBytes = 0;
};

}  // namespace horlan
