// Making and destroying windows.
#include "runtime/Utf.h"
#include "user/ClassRegistry.h"
#include "user/Desktop.h"
#include "user/InputRouter.h"
#include "user/MessageQueue.h"
#include "user/PaintScheduler.h"
#include "user/TimerTable.h"
#include "user/WindowTree.h"

using namespace vlt::user;

namespace {

std::shared_ptr<const WindowClass> classNamed(LPCWSTR className) {
    if (!className || IS_INTRESOURCE(className)) return nullptr;
    return classRegistry().find(vlt::utf16View(className));
}

RECT placement(int x, int y, int width, int height, bool child) {
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) {
        width = child ? 0 : desktop().width();
        height = child ? 0 : desktop().height();
    }
    return {x, y, x + std::max(0, width), y + std::max(0, height)};
}

std::unique_ptr<Window> buildWindow(std::shared_ptr<const WindowClass> windowClass, Window* parent, DWORD style,
                                    const RECT& rect) {
    bool child = style & WS_CHILD;
    auto window = std::make_unique<Window>(std::move(windowClass), child ? parent : nullptr);
    window->owner = child ? nullptr : parent;
    window->style = style;
    window->rect = rect;
    if (!child) window->buffer.resize(window->width(), window->height());
    return window;
}

// Owned windows and children first, then the window itself, as Win32 does after WM_DESTROY.
void release(Window* window) {
    std::vector<Window*> children = window->children;
    for (Window* child : children) release(child);
    HWND handle = window->handle();
    timerTable().killAllOf(handle);
    messageQueue().discardFor(handle);
    inputRouter().forget(handle);
    windowTree().remove(window);
}

void sendDestroy(Window* window) {
    SendMessageW(window->handle(), WM_DESTROY, 0, 0);
    std::vector<Window*> children = window->children;
    for (Window* child : children)
        if (windowTree().alive(child)) sendDestroy(child);
}

void destroyOwnedBy(Window* owner) {
    std::vector<Window*> owned;
    for (Window* top : windowTree().topLevels())
        if (top->owner == owner) owned.push_back(top);
    for (Window* w : owned)
        if (windowTree().alive(w)) DestroyWindow(w->handle());
}

void markDestroying(Window* window) {
    window->destroying = true;
    for (Window* child : window->children) markDestroying(child);
}

}  // namespace

VLT_API HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                             int width, int height, HWND parentHandle, HMENU menu, HINSTANCE instance, LPVOID param) {
    auto windowClass = classNamed(className);
    Window* parent = windowTree().find(parentHandle);
    bool child = style & WS_CHILD;
    if (!windowClass || (parentHandle && !parent) || (child && !parent)) {
        SetLastError(windowClass ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Window* window = windowTree().add(buildWindow(windowClass, parent, style, placement(x, y, width, height, child)));
    window->exStyle = exStyle;
    window->id = child ? LONG_PTR(menu) : 0;
    window->instance = instance;
    window->text = vlt::utf16View(windowName);

    HWND handle = window->handle();
    CREATESTRUCTW create{param, instance, menu, parentHandle, int(window->height()), int(window->width()),
                         int(window->rect.top), int(window->rect.left), LONG(style), windowName, className, exStyle};
    if (SendMessageW(handle, WM_CREATE, 0, LPARAM(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (!windowTree().alive(window)) return nullptr;
    RECT client = window->clientRect();
    SendMessageW(handle, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
    SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(window->rect.left, window->rect.top));
    if (windowTree().alive(window) && window->visible()) {
        paintScheduler().invalidate(*window, nullptr, TRUE);
        desktop().markChanged();
    }
    return handle;
}

VLT_API BOOL DestroyWindow(HWND handle) {
    Window* window = windowTree().find(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (window->destroying) return TRUE;
    markDestroying(window);
    destroyOwnedBy(window);
    if (window->parent && window->visible()) {
        paintScheduler().invalidate(*window->parent, &window->rect, TRUE);
    }
    desktop().markChanged();
    sendDestroy(window);
    if (windowTree().alive(window)) release(window);
    return TRUE;
}

VLT_API BOOL IsWindow(HWND handle) { return windowTree().find(handle) != nullptr; }
