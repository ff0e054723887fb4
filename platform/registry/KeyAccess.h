// What the registry calls share: the key a handle and a subkey name lead to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// How many bytes a query or a listing returns of a value into `room` bytes (none: a size asked
// for). Text stored without its terminator (counted without it, or a file edited by hand) comes
// with one, counted, where the caller's buffer holds it; a full buffer gets the bytes as stored,
// as Win32 returns them. Win32 instead peeks at the unit after the caller's count when the value
// is set, which reads past the caller's buffer; here the terminator is added where the bytes are ours.
DWORD returnedSize(const RegistryValue& value, std::optional<DWORD> room);
// Writes those `size` bytes: the stored ones, then zeros.
void copyReturned(const RegistryValue& value, BYTE* out, DWORD size);

}  // namespace vlt::registry
