#include "host/StrokeRouter.h"

namespace vlt::host {

void StrokeRouter::down(HWND host, POINT at) {
    active_ = true;
    owner_ = nullptr;
    for (const auto& plugin : plugins_.plugins()) {
        bool taken = plugin->tapDown(host, at);
        // A module's OnTapDown may run a modal loop in which the stroke ended.
        if (!active_) return;
        if (taken) {
            owner_ = plugin.get();
            return;
        }
    }
}

void StrokeRouter::move(HWND host, POINT at, const HostRect& rect) {
    if (active_ && owner_) owner_->tapMove(host, at, rect);
}

void StrokeRouter::up(HWND host, POINT at, const HostRect& rect) {
    if (!active_) return;
    const Plugin* owner = owner_;
    cancel();
    if (owner) {
        owner->tapUp(host, at, rect);
        return;
    }
    for (const auto& plugin : plugins_.plugins())
        if (plugin->tapUp(host, at, rect)) return;
}

}  // namespace vlt::host
