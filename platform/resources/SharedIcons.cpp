#include "resources/SharedIcons.h"

#include "gdi/GdiFactory.h"
#include "runtime/CaseFold.h"
#include "runtime/Utf.h"
#include "system/ModuleTable.h"

#include <map>
#include <string>
#include <tuple>

namespace vlt::resources {
namespace {

// Names are kept as ordinals or upper-cased texts, so "#101", 101 and any letter case meet.
using IconKey = std::tuple<HINSTANCE, std::u16string, int, int>;

std::u16string nameKey(LPCWSTR name) {
    if (IS_INTRESOURCE(name)) return u"#" + toUtf16(std::to_string(uintptr_t(name)));
    return foldCase(name);
}

std::map<IconKey, HICON>& icons() {
    static std::map<IconKey, HICON> table;
    return table;
}

void releaseIconsOf(HINSTANCE instance) {
    auto& table = icons();
    for (auto it = table.begin(); it != table.end();) {
        if (std::get<0>(it->first) != instance) {
            ++it;
            continue;
        }
        gdi::destroyIcon(it->second);
        it = table.erase(it);
    }
}

}  // namespace

HICON sharedIcon(HINSTANCE instance, LPCWSTR name, int cx, int cy, const std::function<HICON()>& load) {
    static const bool listening = (addModuleUnloadListener(releaseIconsOf), true);
    (void)listening;
    IconKey key{instance, nameKey(name), cx, cy};
    auto found = icons().find(key);
    // A caller may have destroyed a shared icon against the rules: then make it anew.
    if (found != icons().end() && gdi::iconSize(found->second).cx > 0) return found->second;
    HICON icon = load();
    if (icon) icons()[key] = icon;
    return icon;
}

}  // namespace vlt::resources
