// A stylus stroke goes to the first module whose OnTapDown takes it; a stroke no module took
// is offered, at its end, to each module's OnTapUp in turn.
#pragma once

#include "host/PluginSet.h"

namespace vlt::host {

class StrokeRouter {
public:
    explicit StrokeRouter(const PluginSet& plugins) : plugins_(plugins) {}

    void down(HWND host, POINT at);
    void move(HWND host, POINT at, const HostRect& rect);
    void up(HWND host, POINT at, const HostRect& rect);
    // The stroke ended without a pen-up (the capture went elsewhere).
    void cancel() { active_ = false; owner_ = nullptr; }
    bool active() const { return active_; }

private:
    const PluginSet& plugins_;
    bool active_ = false;
    const Plugin* owner_ = nullptr;
};

}  // namespace vlt::host
