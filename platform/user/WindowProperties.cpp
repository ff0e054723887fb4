// A window's long values, text, visibility and enabled state.
#include "runtime/Utf.h"
#include "user/InputRouter.h"
#include "user/WindowTree.h"

#include <algorithm>
#include <optional>

using namespace vlt::user;

namespace {

constexpr DWORD kErrorInvalidIndex = 1413;

// Offsets into the class's extra bytes hold values of `size` bytes.
bool extraSlotFits(const Window& window, int index, size_t size) {
    return index >= 0 && size_t(index) + size <= size_t(window.windowClass().windowExtraBytes);
}

LONG_PTR* slotOf(Window& window, int index, size_t size) {
    switch (index) {
    case GWL_STYLE: return nullptr;
    case GWL_EXSTYLE: return nullptr;
    case GWL_USERDATA: return &window.userData;
    case GWL_ID: return &window.id;
    }
    if (!extraSlotFits(window, index, size)) return nullptr;
    return &window.extra[index];
}

std::optional<LONG_PTR> readLong(HWND handle, int index, size_t size) {
    Window* window = windowTree().findOrFail(handle);
    if (!window) return std::nullopt;
    if (index == GWL_STYLE) return LONG_PTR(LONG(window->style));
    if (index == GWL_EXSTYLE) return LONG_PTR(LONG(window->exStyle));
    if (index == GWL_WNDPROC) return LONG_PTR(window->proc);
    if (index == GWL_HINSTANCE) return LONG_PTR(window->instance);
    if (LONG_PTR* slot = slotOf(*window, index, size)) return *slot;
    SetLastError(kErrorInvalidIndex);
    return std::nullopt;
}

// The window hears of the change before and after, and may adjust the new value while asked.
void changeStyle(HWND handle, int index, DWORD value) {
    Window* window = windowTree().find(handle);
    STYLESTRUCT change{index == GWL_STYLE ? window->style : window->exStyle, value};
    SendMessageW(handle, WM_STYLECHANGING, WPARAM(index), LPARAM(&change));
    window = windowTree().find(handle);
    if (!window) return;
    (index == GWL_STYLE ? window->style : window->exStyle) = change.styleNew;
    SendMessageW(handle, WM_STYLECHANGED, WPARAM(index), LPARAM(&change));
}

std::optional<LONG_PTR> writeLong(HWND handle, int index, LONG_PTR value, size_t size) {
    std::optional<LONG_PTR> previous = readLong(handle, index, size);
    if (!previous) return std::nullopt;
    Window* window = windowTree().find(handle);
    if (index == GWL_STYLE || index == GWL_EXSTYLE) changeStyle(handle, index, DWORD(value));
    else if (index == GWL_WNDPROC) window->proc = reinterpret_cast<WNDPROC>(value);
    else if (index == GWL_HINSTANCE) window->instance = reinterpret_cast<HINSTANCE>(value);
    else *slotOf(*window, index, size) = value;
    return previous;
}

}  // namespace

VLT_API LONG GetWindowLongW(HWND window, int index) { return LONG(readLong(window, index, sizeof(LONG)).value_or(0)); }

VLT_API LONG SetWindowLongW(HWND window, int index, LONG value) {
    return LONG(writeLong(window, index, value, sizeof(LONG)).value_or(0));
}

VLT_API LONG_PTR GetWindowLongPtrW(HWND window, int index) {
    return readLong(window, index, sizeof(LONG_PTR)).value_or(0);
}

VLT_API LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
    return writeLong(window, index, value, sizeof(LONG_PTR)).value_or(0);
}

VLT_API BOOL IsWindowVisible(HWND handle) {
    Window* window = windowTree().find(handle);
    return window && window->visible();
}

VLT_API BOOL IsWindowEnabled(HWND handle) {
    Window* window = windowTree().find(handle);
    return window && window->ownEnabled();
}

VLT_API BOOL EnableWindow(HWND handle, BOOL enable) {
    Window* window = windowTree().findOrFail(handle);
    if (!window) return FALSE;
    bool wasDisabled = !window->ownEnabled();
    if (enable) window->style &= ~DWORD(WS_DISABLED);
    else window->style |= WS_DISABLED;
    if (wasDisabled == !enable) return wasDisabled;
    if (!enable) inputRouter().takeFocusFrom(*window, nullptr);
    SendMessageW(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if (Window* alive = windowTree().find(handle)) InvalidateRect(alive->handle(), nullptr, TRUE);
    return wasDisabled;
}

VLT_API HWND GetParent(HWND handle) {
    Window* window = windowTree().findOrFail(handle);
    if (!window) return nullptr;
    Window* parent = window->parent ? window->parent : window->owner;
    return parent ? parent->handle() : nullptr;
}

VLT_API BOOL IsChild(HWND parentHandle, HWND handle) {
    Window* parent = windowTree().find(parentHandle);
    Window* window = windowTree().find(handle);
    return parent && window && window->isDescendantOf(parent);
}

VLT_API BOOL SetWindowTextW(HWND window, LPCWSTR text) {
    if (!windowTree().findOrFail(window)) return FALSE;
    return BOOL(SendMessageW(window, WM_SETTEXT, 0, LPARAM(text)));
}

VLT_API int GetWindowTextW(HWND window, LPWSTR text, int maxCount) {
    if (!windowTree().findOrFail(window) || !text || maxCount <= 0) return 0;
    return int(SendMessageW(window, WM_GETTEXT, WPARAM(maxCount), LPARAM(text)));
}

VLT_API int GetWindowTextLengthW(HWND window) {
    if (!windowTree().findOrFail(window)) return 0;
    return int(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}
