#include "files/PathResolver.h"

#include "files/DevicePath.h"
#include "files/DeviceRoot.h"
#include "files/NativeFolder.h"
#include "runtime/CaseFold.h"
#include "runtime/Utf.h"

#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace vlt::files {
namespace {

std::map<std::string, std::string> realFolders;

// A folder that does not exist yet is looked up again next time.
std::string realFolderOr(const std::string& hostPath) {
    if (auto known = realFolders.find(hostPath); known != realFolders.end()) return known->second;
    std::unique_ptr<char, decltype(&free)> real(realpath(hostPath.c_str(), nullptr), &free);
    if (!real) return hostPath;
    return realFolders[hostPath] = real.get();
}

bool exists(const std::string& hostPath) {
    struct stat info;
    return lstat(hostPath.c_str(), &info) == 0;
}

bool isSymlink(const std::string& hostPath) {
    struct stat info;
    return lstat(hostPath.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The entry of the folder whose name equals the wanted one ignoring case; the first in byte
// order when several do, so the choice does not depend on the folder's order. Only names the
// device can show take part, so nothing unlisted is reached.
std::optional<std::string> findIgnoringCase(const std::string& folder, std::u16string_view wanted) {
    const std::u16string wantedFolded = foldCase(wanted);
    std::optional<std::string> found;
    forEachNativeName(folder, [&](const std::string& name) {
        const auto shown = deviceNameOf(name);
        if (shown && foldCase(*shown) == wantedFolded && (!found || name < *found)) found = name;
    });
    return found;
}

std::optional<std::pair<std::u16string, std::string>> cardNamed(std::u16string_view name) {
    for (auto& card : cards())
        if (compareIgnoringCase(card.first, name) == 0) return card;
    return std::nullopt;
}

Resolution refused() { return {std::nullopt, ERROR_ACCESS_DENIED}; }

}  // namespace

bool staysInside(const std::string& hostPath, const std::string& boundary) {
    std::unique_ptr<char, decltype(&free)> real(realpath(hostPath.c_str(), nullptr), &free);
    if (!real) return false;
    const std::string_view target = real.get();
    const std::string folder = boundary.ends_with('/') ? boundary : boundary + "/";
    return target == boundary || target.starts_with(folder);
}

void forgetRealFolders() { realFolders.clear(); }

Resolution resolveDevicePath(std::u16string_view devicePath) {
    DWORD error = ERROR_SUCCESS;
    auto names = splitDevicePath(devicePath, error);
    if (!names) return {std::nullopt, error};

    ResolvedPath resolved;
    resolved.place = ResolvedPath::Place::DeviceRoot;
    std::string current = rootPath();
    auto firstName = names->begin();
    if (firstName != names->end()) {
        if (auto card = cardNamed(*firstName)) {
            resolved.place = ResolvedPath::Place::CardRoot;
            current = card->second;
            ++firstName;
        }
    }
    resolved.boundary = realFolderOr(current);
    for (auto name = firstName; name != names->end(); ++name) {
        const std::string spelled = toUtf8(*name);
        std::string hostName = spelled;
        if (!resolved.parentMissing && !exists(current + "/" + spelled)) {
            const auto match = findIgnoringCase(current, *name);
            if (match) hostName = *match;
            else if (name + 1 != names->end()) resolved.parentMissing = true;
        }
        resolved.parentHostPath = current;
        resolved.leafName = spelled;
        current += "/" + hostName;
        if (isSymlink(current) && !staysInside(current, resolved.boundary)) return refused();
        resolved.place = ResolvedPath::Place::Entry;
    }
    resolved.hostPath = current;
    return {resolved, ERROR_SUCCESS};
}

}  // namespace vlt::files
