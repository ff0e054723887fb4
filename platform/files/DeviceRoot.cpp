#include "files/DeviceRoot.h"

#include "files/DevicePath.h"
#include "files/PathResolver.h"
#include "files/XdgBase.h"
#include "runtime/CaseFold.h"

#include <algorithm>
#include <cstdlib>

namespace vlt::files {
namespace {

std::optional<std::string> configuredRoot;
std::vector<std::pair<std::u16string, std::string>> cardTable;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultRootPath() {
    if (auto root = environment("VLT_ROOT"); !root.empty()) return root;
    return xdgDataHome() + "/veltrand/root";
}

auto cardEntry(std::u16string_view name) {
    return std::find_if(cardTable.begin(), cardTable.end(),
                        [&](const auto& card) { return compareIgnoringCase(card.first, name) == 0; });
}

}  // namespace

void setRootPath(const std::string& hostPath) {
    configuredRoot = hostPath;
    forgetRealFolders();
}

std::string rootPath() { return configuredRoot ? *configuredRoot : defaultRootPath(); }

bool mapCard(const std::u16string& name, const std::string& hostPath) {
    if (!isDeviceName(name)) return false;  // it could never be reached as "\name"
    forgetRealFolders();
    if (auto card = cardEntry(name); card != cardTable.end()) card->second = hostPath;
    else cardTable.emplace_back(name, hostPath);
    return true;
}

bool unmapCard(const std::u16string& name) {
    auto card = cardEntry(name);
    if (card == cardTable.end()) return false;
    cardTable.erase(card);
    forgetRealFolders();
    return true;
}

std::vector<std::pair<std::u16string, std::string>> cards() { return cardTable; }

std::optional<std::string> hostPathFor(std::u16string_view devicePath) {
    auto resolution = resolveDevicePath(devicePath);
    if (!resolution.path) return std::nullopt;
    return resolution.path->hostPath;
}

}  // namespace vlt::files
