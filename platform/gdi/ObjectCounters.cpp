#include "gdi/ObjectCounters.h"

#include <map>

namespace vlt::gdi {

namespace {

std::map<DWORD, int>& objectCounts() {
    static std::map<DWORD, int> counts;
    return counts;
}

int iconCount = 0;

}  // namespace

int liveObjectCount() {
    int total = 0;
    for (const auto& [type, count] : objectCounts()) total += count;
    return total;
}

int liveObjectCount(DWORD objType) {
    auto found = objectCounts().find(objType);
    return found == objectCounts().end() ? 0 : found->second;
}

int liveIconCount() { return iconCount; }

void countObject(DWORD objType, int delta) { objectCounts()[objType] += delta; }

void countIcon(int delta) { iconCount += delta; }

}  // namespace vlt::gdi
