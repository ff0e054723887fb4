#include "files/DevicePath.h"

namespace vlt::files {

bool isPlainName(std::u16string_view name) {
    return !name.empty() && name != u"." && name != u".." &&
           name.find_first_of(std::u16string_view(u"/\\\0", 3)) == std::u16string_view::npos;
}

std::optional<std::vector<std::u16string>> splitDevicePath(std::u16string_view devicePath) {
    if (devicePath.empty()) return std::nullopt;
    std::vector<std::u16string> names;
    size_t start = 0;
    while (start <= devicePath.size()) {
        size_t end = devicePath.find(u'\\', start);
        if (end == std::u16string_view::npos) end = devicePath.size();
        const std::u16string_view name = devicePath.substr(start, end - start);
        if (!name.empty() && name != u".") {
            if (!isPlainName(name)) return std::nullopt;
            names.emplace_back(name);
        }
        start = end + 1;
    }
    return names;
}

}  // namespace vlt::files
