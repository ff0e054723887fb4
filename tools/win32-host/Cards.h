// Storage cards as the device shows them: folders of the host's own that appear in the root
// listing as "\NAME" marked FILE_ATTRIBUTE_TEMPORARY, with the sizes the script gives. Desktop
// Windows has no such folders, so a module's root listing and disk-space queries come here.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace win32host {

struct CardSize {
    ULONGLONG totalBytes;
    ULONGLONG freeBytes;
};

// False when the name could not be reached as "\NAME".
bool InsertCard(const std::wstring& name, const std::wstring& folder, std::optional<CardSize> size);
// False when no card has that name.
bool RemoveCard(const std::wstring& name);

// Points the module's imports of the root listing and disk-space calls at the cards.
void RedirectCardCalls(HMODULE module);

}  // namespace win32host
