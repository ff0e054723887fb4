#include "controls/ScrollBarParts.h"

#include <algorithm>

namespace vlt::controls {

namespace {

constexpr int minimumThumb = 8;

}  // namespace

ScrollBarParts::ScrollBarParts(const RECT& rect, bool vertical, int position, int page, int total)
    : rect_(rect), vertical_(vertical), position_(position), page_(std::max(1, page)), total_(std::max(0, total)) {}

int ScrollBarParts::length() const {
    return vertical_ ? rect_.bottom - rect_.top : rect_.right - rect_.left;
}

// Square buttons, squeezed when the bar is shorter than two of them.
int ScrollBarParts::arrowLength() const {
    int thickness = vertical_ ? rect_.right - rect_.left : rect_.bottom - rect_.top;
    return std::min(thickness, length() / 2);
}

int ScrollBarParts::trackLength() const {
    return std::max(0, length() - 2 * arrowLength());
}

int ScrollBarParts::lastPosition() const {
    return std::max(0, total_ - page_);
}

int ScrollBarParts::thumbLength() const {
    if (total_ <= page_ || trackLength() < minimumThumb) return 0;
    return std::clamp(int(int64_t(trackLength()) * page_ / total_), minimumThumb, trackLength());
}

int ScrollBarParts::thumbStart() const {
    int room = trackLength() - thumbLength();
    int position = std::clamp(position_, 0, lastPosition());
    return trackStart() + int(int64_t(room) * position / std::max(1, lastPosition()));
}

RECT ScrollBarParts::span(int start, int end) const {
    if (vertical_) return {rect_.left, rect_.top + start, rect_.right, rect_.top + end};
    return {rect_.left + start, rect_.top, rect_.left + end, rect_.bottom};
}

RECT ScrollBarParts::backArrow() const { return span(0, arrowLength()); }

RECT ScrollBarParts::forwardArrow() const { return span(length() - arrowLength(), length()); }

RECT ScrollBarParts::thumb() const {
    if (thumbLength() == 0) return {};
    return span(thumbStart(), thumbStart() + thumbLength());
}

int ScrollBarParts::along(POINT point) const {
    return vertical_ ? point.y - rect_.top : point.x - rect_.left;
}

ScrollBarParts::Part ScrollBarParts::partAt(POINT point) const {
    if (!PtInRect(&rect_, point)) return Part::none;
    int at = along(point);
    if (at < arrowLength()) return Part::lineBack;
    if (at >= length() - arrowLength()) return Part::lineForward;
    if (thumbLength() == 0) return at < length() / 2 ? Part::pageBack : Part::pageForward;
    if (at < thumbStart()) return Part::pageBack;
    if (at >= thumbStart() + thumbLength()) return Part::pageForward;
    return Part::thumb;
}

int ScrollBarParts::positionForThumbAt(int start) const {
    int room = trackLength() - thumbLength();
    if (room <= 0) return 0;
    int offset = std::clamp(start - trackStart(), 0, room);
    return int((int64_t(offset) * lastPosition() + room / 2) / room);
}

}  // namespace vlt::controls
