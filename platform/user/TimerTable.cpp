#include "user/TimerTable.h"

#include <algorithm>

namespace vlt::user {

UINT_PTR TimerTable::set(HWND window, UINT_PTR id, uint64_t periodMs, TIMERPROC proc, uint64_t nowMs) {
    // Win32 raises a zero period to its smallest one; a zero would make the timer always due.
    periodMs = std::max<uint64_t>(periodMs, 10);
    if (!window) id = nextWindowlessId_++;
    kill(window, id);
    timers_.push_back({window, id, periodMs, nowMs + periodMs, proc});
    return window ? (id ? id : 1) : id;
}

bool TimerTable::kill(HWND window, UINT_PTR id) {
    return std::erase_if(timers_, [&](const Timer& t) { return t.window == window && t.id == id; }) > 0;
}

void TimerTable::killAllOf(HWND window) {
    std::erase_if(timers_, [&](const Timer& t) { return t.window == window; });
}

std::optional<uint64_t> TimerTable::nextDueMs() const {
    std::optional<uint64_t> next;
    for (const Timer& t : timers_)
        if (!next || t.dueMs < *next) next = t.dueMs;
    return next;
}

std::optional<MSG> TimerTable::takeDue(const MessageFilter& filter, uint64_t nowMs, bool remove) {
    if (!filter.acceptsMessage(WM_TIMER)) return std::nullopt;
    Timer* earliest = nullptr;
    for (Timer& t : timers_)
        if (t.dueMs <= nowMs && filter.acceptsWindow(t.window) && (!earliest || t.dueMs < earliest->dueMs))
            earliest = &t;
    if (!earliest) return std::nullopt;
    MSG msg{};
    msg.hwnd = earliest->window;
    msg.message = WM_TIMER;
    msg.wParam = earliest->id;
    msg.lParam = LPARAM(earliest->proc);
    msg.time = DWORD(nowMs);
    if (remove) {
        // One WM_TIMER however late: a loop that was busy does not get a burst of them.
        earliest->dueMs += earliest->periodMs;
        if (earliest->dueMs <= nowMs) earliest->dueMs = nowMs + earliest->periodMs;
    }
    return msg;
}

TimerTable& timerTable() {
    static TimerTable table;
    return table;
}

}  // namespace vlt::user
