// Window timers, due on the active clock's time line (real or virtual).
#pragma once

#include "user/MessageFilter.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vlt::user {

class TimerTable {
public:
    // Starts or restarts a timer; windowless timers get a fresh id.
    UINT_PTR set(HWND window, UINT_PTR id, uint64_t periodMs, TIMERPROC proc, uint64_t nowMs);
    bool kill(HWND window, UINT_PTR id);
    void killAllOf(HWND window);
    std::optional<uint64_t> nextDueMs() const;
    // The WM_TIMER of the earliest due timer the filter accepts (ties: the one set first); when
    // `remove`, the timer is scheduled one period on.
    std::optional<MSG> takeDue(const MessageFilter& filter, uint64_t nowMs, bool remove);

private:
    struct Timer {
        HWND window;
        UINT_PTR id;
        uint64_t periodMs;
        uint64_t dueMs;
        TIMERPROC proc;
    };
    std::vector<Timer> timers_;  // in the order they were set
    UINT_PTR nextWindowlessId_ = 1;
};

TimerTable& timerTable();

}  // namespace vlt::user
