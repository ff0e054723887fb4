// The device screen as the window system sees it: its size, the work area left beside the
// taskbar, and the picture composed from the top-level windows.
#pragma once

#include "display/ScreenImage.h"

#include <windows.h>

namespace vlt::user {

class Desktop {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    // Call before the first window is made.
    void setSize(int width, int height);
    RECT workArea() const { return workArea_; }
    void setWorkArea(const RECT& area) { workArea_ = area; }

    // Something was drawn since the screen was last composed.
    void markChanged() { changed_ = true; }
    bool changed() const { return changed_; }
    // Top-level windows bottom first over a black screen.
    display::ScreenImage& compose();

private:
    int width_ = 240;
    int height_ = 320;
    RECT workArea_{0, 0, 240, 320};
    bool changed_ = true;
    display::ScreenImage screen_;
};

Desktop& desktop();

}  // namespace vlt::user
