// What the registry calls share: the key a handle and a subkey name lead to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "registry/RegistryTree.h"

namespace vlt::registry {

struct NamedKey {
    std::u16string handlePath;  // the key the handle is open on
    std::u16string path;        // the key the call names: a subkey of it, or itself
};

// ERROR_SUCCESS, or why the handle or the name is refused: an unknown handle, a handle whose
// key was deleted, a name starting with a backslash, a path the registry file could not hold.
// A null or empty subKey names the handle's own key.
LONG nameKey(HKEY key, LPCWSTR subKey, NamedKey& named);

bool keyExists(const RegistryTree& tree, std::u16string_view path);

// A value's bytes as a query or a listing returns them. Text stored without its terminator (a
// caller that counted the characters alone, or a file edited by hand) comes with one, and the
// size counts it. Win32 instead peeks at the unit after the caller's count when the value is
// set, which reads past the caller's buffer; the terminator is added here, where the bytes are ours.
std::vector<uint8_t> returnedBytes(const RegistryValue& value);

}  // namespace vlt::registry
