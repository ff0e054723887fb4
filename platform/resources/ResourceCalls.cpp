// FindResourceW, LoadResource, LockResource, SizeofResource and LoadStringW. An HRSRC is the
// address of the resource's record in the module image and an HGLOBAL the address of its data,
// so nothing needs freeing and both stay valid while the module is loaded.
#include "resources/ModuleResources.h"
#include "resources/StringTable.h"
#include "runtime/TextBuffer.h"


using namespace vlt::resources;

namespace {

const ResourceEntry* entryOf(const std::optional<ResourceImage>& image, HRSRC resource) {
    const ResourceEntry* entry = image ? image->entryAt(resource) : nullptr;
    if (image && !entry) SetLastError(ERROR_INVALID_HANDLE);
    return entry;
}

}  // namespace

VLT_API HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    const auto image = moduleResources(module);
    if (!image) return nullptr;
    const ResourceEntry* entry = findModuleResource(*image, name, type);
    return entry ? reinterpret_cast<HRSRC>(const_cast<uint8_t*>(entry->header)) : nullptr;
}

VLT_API HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    const auto image = moduleResources(module);
    const ResourceEntry* entry = entryOf(image, resource);
    return entry ? const_cast<uint8_t*>(entry->data.data()) : nullptr;
}

VLT_API LPVOID LockResource(HGLOBAL data) { return data; }

VLT_API DWORD SizeofResource(HMODULE module, HRSRC resource) {
    const auto image = moduleResources(module);
    const ResourceEntry* entry = entryOf(image, resource);
    return entry ? DWORD(entry->data.size()) : 0;
}

VLT_API int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
    if (!buffer || bufferMax < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const auto image = moduleResources(instance);
    const ResourceEntry* block = image ? findModuleResource(*image, MAKEINTRESOURCEW(stringBlockFor(id)), RT_STRING) : nullptr;
    const auto text = block ? stringInBlock(block->data, id) : std::nullopt;
    if (block && (!text || text->empty())) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    if (bufferMax == 0) {
        // Win32's read-only form: the string in place, not terminated.
        *reinterpret_cast<LPCWSTR*>(buffer) = text ? text->data() : nullptr;
        return text ? int(text->size()) : 0;
    }
    return int(vlt::copyToBuffer(text.value_or(u""), buffer, size_t(bufferMax)));
}
