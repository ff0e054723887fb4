// Where the device screen sits in a window of any size: the largest whole-number scale that
// fits, centred, with the background around it.
#pragma once

namespace vlt::display {

struct ScaledView {
    int scale = 1;
    int left = 0;
    int top = 0;

    static ScaledView fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight);
    // The largest scale at which the screen takes at most two thirds of the display's usable
    // height (at least 1).
    static int forDisplay(int screenHeight, int usableHeight);

    // Window pixel to screen pixel; outside the picture gives coordinates outside the screen.
    int screenX(int windowX) const { return floorDiv(windowX - left); }
    int screenY(int windowY) const { return floorDiv(windowY - top); }

private:
    int floorDiv(int v) const { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); }
};

}  // namespace vlt::display
