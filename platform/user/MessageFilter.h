// Which messages a GetMessage or PeekMessage call asks for.
#pragma once

#include "user/Window.h"

namespace vlt::user {

struct MessageFilter {
    Window* window = nullptr;  // null: any window; else the window and its descendants
    bool threadOnly = false;   // messages posted to no window
    UINT first = 0;
    UINT last = 0;  // 0 and 0: every message

    bool acceptsMessage(UINT message) const { return (first == 0 && last == 0) || (message >= first && message <= last); }
    bool acceptsWindow(HWND target) const {
        if (threadOnly) return target == nullptr;
        if (!window) return true;
        auto* w = reinterpret_cast<Window*>(target);
        return w == window || (w && w->isDescendantOf(window));
    }
    bool accepts(const MSG& msg) const { return acceptsMessage(msg.message) && acceptsWindow(msg.hwnd); }
};

}  // namespace vlt::user
