#include "files/DirectoryListing.h"

#include "files/DevicePath.h"
#include "files/DeviceRoot.h"
#include "files/NativeFolder.h"
#include "runtime/CaseFold.h"

#include <algorithm>

namespace vlt::files {
namespace {

bool isHiddenByCard(std::u16string_view name) {
    const auto mapped = cards();
    return std::any_of(mapped.begin(), mapped.end(),
                       [&](const auto& card) { return compareIgnoringCase(card.first, name) == 0; });
}

std::optional<DeviceEntry> describeChild(const ResolvedPath& folder, const std::string& nativeName) {
    const auto name = deviceNameOf(nativeName);
    if (!name) return std::nullopt;
    if (folder.place == ResolvedPath::Place::DeviceRoot && isHiddenByCard(*name)) return std::nullopt;
    const std::string hostPath = folder.hostPath + "/" + nativeName;
    return describeListedEntry(hostPath, *name, [&] { return staysInside(hostPath, folder.boundary); });
}

void appendCards(std::vector<DeviceEntry>& entries) {
    for (const auto& [name, hostPath] : cards())
        if (auto card = describeCard(name, hostPath)) entries.push_back(std::move(*card));
}

}  // namespace

std::optional<DeviceEntry> describeCard(const std::u16string& name, const std::string& hostPath) {
    auto card = describeNativeEntry(hostPath, name);
    if (!card || !(card->attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
    card->attributes = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY;
    return card;
}

std::optional<std::vector<DeviceEntry>> listFolder(const ResolvedPath& folder) {
    std::vector<DeviceEntry> entries;
    const bool opened = forEachNativeName(folder.hostPath, [&](const std::string& nativeName) {
        if (auto entry = describeChild(folder, nativeName)) entries.push_back(std::move(*entry));
    });
    if (!opened) return std::nullopt;
    if (folder.place == ResolvedPath::Place::DeviceRoot) appendCards(entries);
    std::sort(entries.begin(), entries.end(), [](const DeviceEntry& a, const DeviceEntry& b) {
        return compareIgnoringCase(a.name, b.name) < 0;
    });
    return entries;
}

}  // namespace vlt::files
