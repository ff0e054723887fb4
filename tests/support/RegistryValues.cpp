#include "support/RegistryValues.h"

#include <gtest/gtest.h>

namespace vlt::test {

void putRegistryText(const char16_t* keyPath, const char16_t* name, const std::u16string& text, bool withNul) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD bytes = DWORD((text.size() + (withNul ? 1 : 0)) * sizeof(char16_t));
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes);
    RegCloseKey(key);
}

RegistryRead readRegistryValue(const char16_t* keyPath, const char16_t* name) {
    RegistryRead read;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return read;
    read.found = RegistryRead::Found::noValue;
    DWORD bytes = 0;
    if (RegQueryValueExW(key, name, nullptr, &read.type, nullptr, &bytes) == ERROR_SUCCESS) {
        read.data.resize((bytes + 1) / sizeof(char16_t));
        if (RegQueryValueExW(key, name, nullptr, &read.type, reinterpret_cast<BYTE*>(read.data.data()), &bytes) ==
            ERROR_SUCCESS) {
            read.data.resize(bytes / sizeof(char16_t));
            read.found = RegistryRead::Found::value;
        }
    }
    RegCloseKey(key);
    return read;
}

}  // namespace vlt::test
