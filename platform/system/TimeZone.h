// The host's local time zone (TZ), the zone of both the real and the virtual clock.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace vlt::timezone {

// Local minus UTC, in milliseconds, at the given UTC instant (ms since 1970).
int64_t offsetMsAt(int64_t utcMs);
// The UTC instant of a local wall time; a time skipped by a clock change counts as after it.
std::optional<int64_t> utcMsFromLocal(const SYSTEMTIME& local);

}  // namespace vlt::timezone
