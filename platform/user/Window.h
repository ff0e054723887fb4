// One window: its place in the tree, its geometry, its long values and what of it needs paint.
#pragma once

#include "user/NonClientArea.h"
#include "user/WindowClass.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vlt::user {

// The pixels of a top-level window; its children draw into it at their offsets.
struct BackingBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    void resize(int w, int h);
};

class Window {
public:
    Window(std::shared_ptr<const WindowClass> windowClass, Window* parent);

    HWND handle() { return reinterpret_cast<HWND>(this); }

    const WindowClass& windowClass() const { return *class_; }
    WNDPROC proc = nullptr;
    Window* parent = nullptr;
    Window* owner = nullptr;  // top-level windows made with a parent: dialogs, message boxes
    bool destroying = false;
    std::vector<Window*> children;  // bottom first: later children paint over earlier ones

    RECT rect{};  // in the parent's client coordinates, screen coordinates for top-level windows
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    std::u16string text;
    std::map<int, LONG_PTR> extra;  // the class's window extra bytes, by offset

    RECT invalid{};  // client coordinates; empty when nothing needs paint
    bool eraseNeeded = false;
    bool frameNeedsPaint = false;
    bool okButtonPressed = false;  // the stylus holds the caption's OK button
    BackingBuffer buffer;  // top-level windows only

    int width() const { return rect.right - rect.left; }
    int height() const { return rect.bottom - rect.top; }
    NonClientLayout nonClientLayout() const { return user::nonClientLayout(style, exStyle, width(), height()); }
    RECT clientRect() const;
    // Where the client area starts inside the window.
    POINT clientOffset() const;
    bool isTopLevel() const { return parent == nullptr; }
    bool ownVisible() const { return style & WS_VISIBLE; }
    bool ownEnabled() const { return !(style & WS_DISABLED); }

    // Visible and enabled count the ancestors too, as Win32 does.
    bool visible() const;
    bool enabled() const;
    Window* topLevel();
    // The client area's top-left corner on the screen.
    POINT screenOrigin() const;
    // The window's own top-left corner (its frame's) on the screen.
    POINT windowScreenOrigin() const;
    // Where the client area sits in the top-level window's buffer.
    POINT originInTopLevel() const;
    // Where the window's own corner sits in the top-level window's buffer.
    POINT windowOriginInTopLevel() const;
    // The part of the whole window not cut off by an ancestor, in window coordinates.
    RECT visibleWindowRect() const;
    // The part of the client area not cut off by an ancestor, in client coordinates.
    RECT visibleClientRect() const;
    bool isDescendantOf(const Window* ancestor) const;

private:
    std::shared_ptr<const WindowClass> class_;
};

}  // namespace vlt::user
