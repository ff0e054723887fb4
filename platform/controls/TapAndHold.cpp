/*
 * Follows one pen press. down starts the hold timer, and move stops it once the pen wanders more
 * than stillness pixels; up and held both end the press. A press whose timer was stopped still
 * counts as a tap for up, but held then yields nothing.
 */
#include "controls/TapAndHold.h"

#include <cstdlib>

namespace vlt::controls {

void TapAndHold::down(POINT at) {
    down_ = at;
    // If SetTimer fails, timing_ stays false, so no hold is ever reported for this press.
    timing_ = SetTimer(window_, timerId, holdMs, nullptr) != 0;
}

void TapAndHold::move(POINT at) {
    if (timing_ && (std::abs(at.x - down_->x) > stillness || std::abs(at.y - down_->y) > stillness)) stopTimer();
}

bool TapAndHold::up() {
    bool tapped = down_.has_value();
    cancel();
    return tapped;
}

std::optional<POINT> TapAndHold::held() {
    if (!timing_) return std::nullopt;
    std::optional<POINT> at = down_;
    cancel();
    return at;
}

void TapAndHold::cancel() {
    stopTimer();
    down_.reset();
}

void TapAndHold::stopTimer() {
    if (timing_) KillTimer(window_, timerId);
    timing_ = false;
}

}  // namespace vlt::controls
