#include "KeyListing.h"

#include <windows.h>

#include <algorithm>

using vlt::registry::RegistryValue;

namespace {

HKEY openPath(std::u16string_view path) {
    size_t separator = path.find(u'\\');
    HKEY root = path.substr(0, separator) == u"HKEY_LOCAL_MACHINE" ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    std::u16string rest(separator == std::u16string_view::npos ? u"" : path.substr(separator + 1));
    HKEY key = nullptr;
    return RegOpenKeyExW(root, rest.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS ? key : nullptr;
}

// Read by index up to the counts the key reported, into buffers of the longest sizes it reported.
std::optional<KeyListing> readListing(HKEY key) {
    DWORD subkeys = 0, longestSubkey = 0, values = 0, longestName = 0, longestData = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, &longestSubkey, nullptr, &values, &longestName,
                         &longestData, nullptr, nullptr) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    KeyListing listing;
    std::u16string name(std::max(longestSubkey, longestName) + 1, u'\0');
    std::vector<uint8_t> data(longestData);
    for (DWORD index = 0; index < values; ++index) {
        DWORD units = DWORD(name.size());
        DWORD bytes = DWORD(data.size());
        RegistryValue value;
        if (RegEnumValueW(key, index, name.data(), &units, nullptr, &value.type, data.data(), &bytes) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        value.name = name.substr(0, units);
        value.data.assign(data.begin(), data.begin() + bytes);
        listing.values.push_back(std::move(value));
    }
    for (DWORD index = 0; index < subkeys; ++index) {
        DWORD units = DWORD(name.size());
        if (RegEnumKeyExW(key, index, name.data(), &units, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        listing.subkeys.push_back(name.substr(0, units));
    }
    return listing;
}

}  // namespace

std::optional<KeyListing> listKey(std::u16string_view path) {
    HKEY key = openPath(path);
    if (!key) return std::nullopt;
    auto listing = readListing(key);
    RegCloseKey(key);
    return listing;
}
