#include "files/DevicePath.h"

#include "runtime/Utf.h"

#include <algorithm>

namespace vlt::files {
namespace {

constexpr size_t kMaxNameLength = 255;
constexpr std::u16string_view kForbidden = u"\\/:*?\"<>|";
constexpr std::u16string_view kSeparators = u"\\/";

bool isForbidden(char16_t c) { return c < 0x20 || kForbidden.find(c) != kForbidden.npos; }

std::u16string_view withoutTrailingDotsAndSpaces(std::u16string_view name) {
    const size_t end = name.find_last_not_of(u". ");
    return end == name.npos ? std::u16string_view() : name.substr(0, end + 1);
}

}  // namespace

bool isDeviceName(std::u16string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && name != u"." && name != u".." &&
           std::none_of(name.begin(), name.end(), isForbidden) && withoutTrailingDotsAndSpaces(name) == name;
}

std::optional<std::u16string> deviceNameOf(const std::string& hostName) {
    std::u16string name = toUtf16(hostName);
    if (toUtf8(name) != hostName || !isDeviceName(name)) return std::nullopt;
    return name;
}

size_t lastSeparator(std::u16string_view path) { return path.find_last_of(kSeparators); }

std::optional<std::vector<std::u16string>> splitDevicePath(std::u16string_view devicePath, DWORD& error) {
    error = ERROR_SUCCESS;
    if (devicePath.empty()) error = ERROR_PATH_NOT_FOUND;
    std::vector<std::u16string> names;
    size_t start = 0;
    while (error == ERROR_SUCCESS && start <= devicePath.size()) {
        size_t end = devicePath.find_first_of(kSeparators, start);
        if (end == std::u16string_view::npos) end = devicePath.size();
        const std::u16string_view spelled = devicePath.substr(start, end - start);
        const std::u16string_view name = withoutTrailingDotsAndSpaces(spelled);
        if (spelled == u"..") {
            // The root is its own parent.
            if (!names.empty()) names.pop_back();
        } else if (!spelled.empty() && spelled != u"." && !isDeviceName(name)) {
            error = ERROR_INVALID_NAME;
        } else if (!name.empty()) {
            names.emplace_back(name);
        }
        start = end + 1;
    }
    if (error != ERROR_SUCCESS) return std::nullopt;
    return names;
}

}  // namespace vlt::files
