// Reading the names in a native folder.
#pragma once

#include <functional>
#include <string>

namespace vlt::files {

// Calls back with every name but "." and ".."; false, with errno set, when the folder cannot be
// opened.
bool forEachNativeName(const std::string& folder, const std::function<void(const std::string&)>& visit);

}  // namespace vlt::files
