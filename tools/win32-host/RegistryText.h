// The values under a key of HKEY_CURRENT_USER as veltrand-host's `registry` command prints them.
#pragma once

#include <string>

namespace win32host {

std::string RegistryText(const std::wstring& keyPath);
// Removes the key and all below it, for a device that starts empty.
void ClearRegistry(const std::wstring& keyPath);

}  // namespace win32host
