// The resource image of a module handle, and the lookups the Win32 calls share.
#pragma once

#include "resources/ResourceImage.h"

#include <optional>

namespace vlt::resources {

// The parsed resources of the module; null (last error set) for a handle that names no module.
std::optional<ResourceImage> moduleResources(HMODULE module);

// The record of that type and name; null with the last error set to why.
const ResourceEntry* findModuleResource(const ResourceImage& image, LPCWSTR name, LPCWSTR type);

}  // namespace vlt::resources
