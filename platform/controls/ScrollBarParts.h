// Where the parts of a scroll bar drawn inside a control lie: an arrow button at each end, the
// track between them and a thumb whose length is the visible share of the whole and whose place
// is the scroll position. Positions count in the control's own units (rows, columns, pixels).
#pragma once

#include <windows.h>

namespace vlt::controls {

class ScrollBarParts {
public:
    enum class Part { none, lineBack, pageBack, thumb, pageForward, lineForward };

    ScrollBarParts(const RECT& rect, bool vertical, int position, int page, int total);

    const RECT& rect() const { return rect_; }
    bool vertical() const { return vertical_; }
    int position() const { return position_; }
    int page() const { return page_; }
    RECT backArrow() const;
    RECT forwardArrow() const;
    // Empty when the track is too short for a thumb or there is nothing to scroll.
    RECT thumb() const;
    Part partAt(POINT point) const;
    // Where along the bar a point lies, in pixels from its start.
    int along(POINT point) const;
    // How far past the thumb's start a point lies, in pixels.
    int intoThumb(POINT point) const { return along(point) - thumbStart(); }
    // The position that puts the thumb's start `thumbStart` pixels from the bar's start.
    int positionForThumbAt(int thumbStart) const;
    int lastPosition() const;

private:
    int length() const;
    int arrowLength() const;
    int trackStart() const { return arrowLength(); }
    int trackLength() const;
    int thumbLength() const;
    int thumbStart() const;
    RECT span(int start, int end) const;

    RECT rect_;
    bool vertical_;
    int position_;
    int page_;
    int total_;
};

}  // namespace vlt::controls
