// Posting, sending, getting and dispatching messages; timers.
#include "system/ClockSource.h"
#include "user/InputRouter.h"
#include "user/MessageLoop.h"
#include "user/MessageQueue.h"
#include "user/TimerTable.h"
#include "user/WindowTree.h"

using namespace vlt::user;

namespace {

// A filter for the given window: (HWND)-1 asks for messages posted to no window.
std::optional<MessageFilter> filterFor(HWND window, UINT first, UINT last) {
    MessageFilter filter{nullptr, false, first, last};
    if (window == reinterpret_cast<HWND>(-1)) {
        filter.threadOnly = true;
    } else if (window) {
        filter.window = windowTree().findOrFail(window);
        if (!filter.window) return std::nullopt;
    }
    return filter;
}

// The character a key makes, or 0 for keys that make none.
char16_t characterOf(WPARAM key, bool shift) {
    if (key >= 'A' && key <= 'Z') return char16_t(shift ? key : key + ('a' - 'A'));
    if (key >= '0' && key <= '9' && !shift) return char16_t(key);
    switch (key) {
    case VK_SPACE: return u' ';
    case VK_RETURN: return u'\r';
    case VK_BACK: return u'\b';
    case VK_TAB: return u'\t';
    case VK_ESCAPE: return 0x1B;
    }
    return 0;
}

MSG messageTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = DWORD(vlt::clock::nowMs());
    return msg;
}

}  // namespace

VLT_API BOOL GetMessageW(LPMSG msg, HWND window, UINT first, UINT last) {
    std::optional<MessageFilter> filter = filterFor(window, first, last);
    if (!filter || !msg) return -1;
    *msg = messageLoop().waitForMessage(*filter);
    return msg->message != WM_QUIT;
}

VLT_API BOOL PeekMessageW(LPMSG msg, HWND window, UINT first, UINT last, UINT removeFlags) {
    std::optional<MessageFilter> filter = filterFor(window, first, last);
    if (!filter || !msg) return FALSE;
    bool remove = removeFlags & PM_REMOVE;
    std::optional<MSG> found = messageLoop().next(*filter, remove);
    if (!found) {
        messageLoop().pollDisplay();
        found = messageLoop().next(*filter, remove);
    }
    if (found) *msg = *found;
    return found.has_value();
}

VLT_API BOOL TranslateMessage(const MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN) return FALSE;
    char16_t unit = characterOf(msg->wParam, GetKeyState(VK_SHIFT) < 0);
    if (unit && !(msg->lParam & kTextFollowsBit)) messageQueue().post(messageTo(msg->hwnd, WM_CHAR, unit, msg->lParam));
    return TRUE;
}

VLT_API LRESULT DispatchMessageW(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

VLT_API BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window && !windowTree().findOrFail(window)) return FALSE;
    messageQueue().post(messageTo(window, message, wParam, lParam));
    return TRUE;
}

VLT_API LRESULT SendMessageW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = windowTree().findOrFail(handle);
    if (!window || !window->proc) return 0;
    return window->proc(handle, message, wParam, lParam);
}

VLT_API LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(window, message, wParam, lParam) : 0;
}

VLT_API void PostQuitMessage(int exitCode) { messageQueue().postQuit(exitCode); }

VLT_API UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    if (window && !windowTree().findOrFail(window)) return 0;
    return timerTable().set(window, id, elapseMs, proc, vlt::clock::nowMs());
}

VLT_API BOOL KillTimer(HWND window, UINT_PTR id) { return timerTable().kill(window, id); }
