// Every live window of the process: top-level windows in z-order, each with its children.
#pragma once

#include "user/Window.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vlt::user {

class WindowTree {
public:
    // A new top-level window goes on top; a new child above its earlier siblings.
    Window* add(std::unique_ptr<Window> window);
    // Unlinks and frees the window; its children must be gone already.
    void remove(Window* window);
    Window* find(HWND handle) const;
    // As find, setting ERROR_INVALID_WINDOW_HANDLE for a handle that names no live window.
    Window* findOrFail(HWND handle) const;
    bool alive(const Window* window) const { return windows_.count(window) != 0; }
    int liveCount() const { return int(windows_.size()); }

    const std::vector<Window*>& topLevels() const { return topLevels_; }
    void raise(Window* topLevel);

    // The deepest visible, enabled window under a screen point, topmost first; null over nothing.
    Window* windowAt(POINT screen) const;
    // Top-level windows bottom first, each window before its children.
    void forEach(const std::function<void(Window&)>& visit) const;

private:
    std::unordered_map<const Window*, std::unique_ptr<Window>> windows_;
    std::vector<Window*> topLevels_;  // bottom first
};

WindowTree& windowTree();

}  // namespace vlt::user
