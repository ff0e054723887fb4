/*
 * Replaces patched modules' SetTimer and KillTimer with a list keyed by window and id on its own
 * millisecond counter; only PassTimerTime moves that counter, posting WM_TIMER to each timer as it
 * falls due.
 */
#include "VirtualTimers.h"

#include "ImportPatch.h"

#include <algorithm>
#include <vector>

namespace win32host {
namespace {

struct Timer {
    HWND window;
    UINT_PTR id;
    long long interval;
    long long due;
};

std::vector<Timer> timers;
long long now = 0;

std::vector<Timer>::iterator timerOf(HWND window, UINT_PTR id) {
    return std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.window == window && t.id == id; });
}

UINT_PTR WINAPI setTimer(HWND window, UINT_PTR id, UINT interval, TIMERPROC) {
    // A call without a window creates nothing and returns 0.
    if (!window) return 0;
    // Intervals under 10 ms become 10; setting a known window and id again restarts it.
    const Timer timer = {window, id, std::max<long long>(interval, 10), now + std::max<long long>(interval, 10)};
    auto known = timerOf(window, id);
    if (known != timers.end()) *known = timer;
    else timers.push_back(timer);
    return id;
}

BOOL WINAPI killTimer(HWND window, UINT_PTR id) {
    auto known = timerOf(window, id);
    if (known == timers.end()) return FALSE;
    timers.erase(known);
    return TRUE;
}

}  // namespace

void RedirectTimers(HMODULE module) {
    PatchImport(module, "USER32.dll", "SetTimer", reinterpret_cast<void*>(&setTimer));
    PatchImport(module, "USER32.dll", "KillTimer", reinterpret_cast<void*>(&killTimer));
}

void PassTimerTime(long long milliseconds, const std::function<void()>& settle) {
    const long long end = now + milliseconds;
    for (;;) {
        // Found afresh each turn, since settle may set or kill timers. With interval 100, passing
        // 250 ms fires at 100 and 200 and leaves the counter at 250.
        auto next = std::min_element(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (next == timers.end() || next->due > end) break;
        now = next->due;
        next->due += next->interval;
        if (IsWindow(next->window)) PostMessageW(next->window, WM_TIMER, next->id, 0);
        else timers.erase(next);
        settle();
    }
    now = end;
}

}  // namespace win32host
