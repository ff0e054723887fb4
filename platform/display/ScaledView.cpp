#include "display/ScaledView.h"

#include <algorithm>

namespace vlt::display {

ScaledView ScaledView::fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    ScaledView view;
    view.scale = std::max(1, std::min(windowWidth / screenWidth, windowHeight / screenHeight));
    view.left = std::max(0, (windowWidth - screenWidth * view.scale) / 2);
    view.top = std::max(0, (windowHeight - screenHeight * view.scale) / 2);
    return view;
}

int ScaledView::forDisplay(int screenHeight, int usableHeight) {
    return std::max(1, usableHeight * 2 / 3 / screenHeight);
}

}  // namespace vlt::display
