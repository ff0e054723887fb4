// The pen on a scroll bar a control draws inside itself: an arrow moves one line, the track one
// page and the thumb follows the pen until it lifts. The list view's bars and the combo box's
// drop list share it; positions count in the bar's own units.
#pragma once

#include "controls/ScrollBarParts.h"

#include <optional>

namespace vlt::controls {

class ScrollBarController {
public:
    // The position a tap at `point` asks for; none when it took the thumb or missed the bar.
    std::optional<int> press(const ScrollBarParts& bar, POINT point, int line);
    bool dragging() const { return grab_.has_value(); }
    // The position that keeps the taken thumb under the pen.
    int drag(const ScrollBarParts& bar, POINT point) const;
    void release() { grab_.reset(); }

private:
    std::optional<int> grab_;  // pixels from the thumb's start to the pen
};

}  // namespace vlt::controls
