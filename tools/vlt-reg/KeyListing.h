// A key's values and subkey names, read through the registry calls as a program reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry/RegistryValue.h"

struct KeyListing {
    std::vector<vlt::registry::RegistryValue> values;
    std::vector<std::u16string> subkeys;
};

// The key of that full path ("HKEY_CURRENT_USER\..."); nullopt when it cannot be opened.
std::optional<KeyListing> listKey(std::u16string_view path);
