#include "controls/ScrollBarController.h"

namespace vlt::controls {

std::optional<int> ScrollBarController::press(const ScrollBarParts& bar, POINT point, int line) {
    using Part = ScrollBarParts::Part;
    switch (bar.partAt(point)) {
    case Part::lineBack: return bar.position() - line;
    case Part::lineForward: return bar.position() + line;
    case Part::pageBack: return bar.position() - bar.page();
    case Part::pageForward: return bar.position() + bar.page();
    case Part::thumb: grab_ = bar.intoThumb(point); return std::nullopt;
    case Part::none: return std::nullopt;
    }
    return std::nullopt;
}

int ScrollBarController::drag(const ScrollBarParts& bar, POINT point) const {
    return bar.positionForThumbAt(bar.along(point) - grab_.value_or(0));
}

}  // namespace vlt::controls
