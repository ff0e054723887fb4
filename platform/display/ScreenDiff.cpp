#include "display/ScreenDiff.h"

#include <algorithm>
#include <cstring>

namespace vlt::display {
namespace {

bool rowDiffers(const ScreenImage& a, const ScreenImage& b, int y) {
    size_t start = size_t(y) * size_t(a.width);
    return std::memcmp(&a.pixels[start], &b.pixels[start], size_t(a.width) * sizeof(uint32_t)) != 0;
}

// The changed columns of rows [top, bottom), as [first, last].
void changedColumns(const ScreenImage& a, const ScreenImage& b, int top, int bottom, int& first, int& last) {
    first = a.width;
    last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
}

}  // namespace

std::vector<DamageRect> changedRects(const ScreenImage& before, const ScreenImage& after) {
    if (before.width != after.width || before.height != after.height || before.pixels.size() != after.pixels.size())
        return {{0, 0, after.width, after.height}};
    std::vector<DamageRect> rects;
    for (int y = 0; y < after.height;) {
        if (!rowDiffers(before, after, y)) {
            ++y;
            continue;
        }
        int top = y;
        while (y < after.height && rowDiffers(before, after, y)) ++y;
        int first = 0, last = 0;
        changedColumns(before, after, top, y, first, last);
        rects.push_back({first, top, last - first + 1, y - top});
    }
    return rects;
}

}  // namespace vlt::display
