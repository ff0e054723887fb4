#include "resources/ModuleResources.h"

#include "system/ModuleTable.h"

namespace vlt::resources {

std::optional<ResourceImage> moduleResources(HMODULE module) {
    const LoadedModule* loaded = moduleFromHandle(module);
    if (!loaded) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return std::nullopt;
    }
    return ResourceImage(loaded->resources);
}

const ResourceEntry* findModuleResource(const ResourceImage& image, LPCWSTR name, LPCWSTR type) {
    if (!name || !type) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    LookupFailure failure = LookupFailure::None;
    const ResourceEntry* entry = image.find(type, name, &failure);
    if (!entry) SetLastError(failure == LookupFailure::TypeNotFound ? ERROR_RESOURCE_TYPE_NOT_FOUND : ERROR_RESOURCE_NAME_NOT_FOUND);
    return entry;
}

}  // namespace vlt::resources
