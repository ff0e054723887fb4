#include "system/TimeZone.h"

#include "system/TimeCalendar.h"

#include <ctime>

namespace vlt::timezone {

int64_t offsetMsAt(int64_t utcMs) {
    const time_t seconds = time_t(utcMs >= 0 ? utcMs / 1000 : (utcMs - 999) / 1000);
    tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return int64_t(local.tm_gmtoff) * 1000;
}

std::optional<int64_t> utcMsFromLocal(const SYSTEMTIME& localTime) {
    const auto wallMs = calendar::msFromSystemTime(localTime);
    if (!wallMs) return std::nullopt;
    // Guess with the offset at the wall time read as UTC, then settle on the offset found there.
    int64_t utcMs = *wallMs - offsetMsAt(*wallMs);
    utcMs = *wallMs - offsetMsAt(utcMs);
    return utcMs;
}

}  // namespace vlt::timezone
