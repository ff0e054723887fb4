// Reading and writing the values modules keep under HKEY_CURRENT_USER, as tests set them up
// and check them.
#pragma once

#include <windows.h>

#include <string>

namespace vlt::test {

// Writes REG_SZ text, making the key when missing; the NUL is stored unless told otherwise.
void putRegistryText(const char16_t* keyPath, const char16_t* name, const std::u16string& text, bool withNul = true);

struct RegistryRead {
    enum class Found { noKey, noValue, value } found = Found::noKey;
    DWORD type = REG_NONE;
    std::u16string data;  // as stored, with its NUL if it has one

    std::u16string text() const { return data.substr(0, data.find(u'\0')); }
};
RegistryRead readRegistryValue(const char16_t* keyPath, const char16_t* name);

}  // namespace vlt::test
