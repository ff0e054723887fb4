#include "host/LiveCounters.h"

#include "controls/ImageList.h"
#include "files/DeviceRoot.h"
#include "gdi/ObjectCounters.h"
#include "registry/OpenKeys.h"
#include "user/WindowSystem.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace vlt::host {
namespace {

int openDescriptorCount() {
    std::error_code error;
    int count = 0;
    for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end; it.increment(error))
        ++count;
    return count - 1;  // the listing's own descriptor
}

}  // namespace

std::string liveCountersText() {
    const std::vector<std::pair<const char*, int>> counters = {
        {"gdi", gdi::liveObjectCount()},
        {"pens", gdi::liveObjectCount(OBJ_PEN)},
        {"brushes", gdi::liveObjectCount(OBJ_BRUSH)},
        {"bitmaps", gdi::liveObjectCount(OBJ_BITMAP)},
        {"fonts", gdi::liveObjectCount(OBJ_FONT)},
        {"dcs", gdi::liveObjectCount(OBJ_MEMDC) + gdi::liveObjectCount(OBJ_DC)},
        {"icons", gdi::liveIconCount()},
        {"windows", user::liveWindowCount()},
        {"imagelists", controls::ImageList::liveCount()},
        {"finds", files::openFindCount()},
        {"keys", registry::openKeyCount()},
        {"fds", openDescriptorCount()},
    };
    std::string text;
    for (const auto& [name, value] : counters) text += (text.empty() ? "" : " ") + std::string(name) + "=" + std::to_string(value);
    return text;
}

}  // namespace vlt::host
