#include "user/Desktop.h"

#include "user/WindowTree.h"

#include <algorithm>

namespace vlt::user {
namespace {

void blitWindow(display::ScreenImage& screen, const Window& window) {
    const BackingBuffer& buffer = window.buffer;
    int x0 = std::max<int>(0, window.rect.left), x1 = std::min<int>(screen.width, window.rect.left + buffer.width);
    int y0 = std::max<int>(0, window.rect.top), y1 = std::min<int>(screen.height, window.rect.top + buffer.height);
    for (int y = y0; y < y1; ++y) {
        const uint32_t* src = &buffer.pixels[size_t(y - window.rect.top) * size_t(buffer.width) + size_t(x0 - window.rect.left)];
        uint32_t* dst = &screen.pixels[size_t(y) * size_t(screen.width) + size_t(x0)];
        for (int x = x0; x < x1; ++x) *dst++ = *src++ & 0x00FFFFFF;
    }
}

}  // namespace

void Desktop::setSize(int width, int height) {
    width_ = width;
    height_ = height;
    workArea_ = {0, 0, width, height};
    changed_ = true;
}

display::ScreenImage& Desktop::compose() {
    screen_.width = width_;
    screen_.height = height_;
    screen_.pixels.assign(size_t(width_) * size_t(height_), 0);
    for (const Window* window : windowTree().topLevels())
        if (window->ownVisible()) blitWindow(screen_, *window);
    changed_ = false;
    return screen_;
}

Desktop& desktop() {
    static Desktop instance;
    return instance;
}

}  // namespace vlt::user
