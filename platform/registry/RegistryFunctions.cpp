#include <windows.h>

#include <memory>
#include <string>

#include "registry/KeyHandleTable.h"
#include "registry/RegistryLimits.h"
#include "registry/RegistryStore.h"
#include "runtime/Utf.h"

using vlt::registry::KeyHandleTable;
using vlt::registry::RegistryStore;
using vlt::registry::RegistryTree;
using vlt::registry::RegistryValue;

namespace {

bool isRootPath(std::u16string_view path) { return path.find(u'\\') == std::u16string_view::npos; }

// The full path of key\subKey; a null or empty subKey names the key itself. A path the
// registry file could not hold is refused with the limit's error.
LONG resolve(HKEY key, LPCWSTR subKey, std::u16string& path) {
    auto base = KeyHandleTable::instance().pathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    std::u16string_view relative = vlt::utf16View(subKey);
    if (relative.ends_with(u'\\')) relative.remove_suffix(1);
    path = *base;
    if (relative.empty()) return ERROR_SUCCESS;
    path += u'\\';
    path += relative;
    auto problem = vlt::registry::keyPathProblem(path);
    return problem ? problem->error : ERROR_SUCCESS;
}

bool keyExists(const RegistryTree& tree, std::u16string_view path) { return isRootPath(path) || tree.findKey(path); }

// Edits the values of the key behind a handle. Edits through an opened key reach the file
// together when it is flushed or closed, so a setting of several values is never half saved;
// the roots are never closed, so edits through them are saved at once.
LONG changeValues(HKEY key, std::function<LONG(RegistryTree&, const std::u16string&)> edit) {
    std::u16string path;
    if (LONG status = resolve(key, nullptr, path)) return status;
    auto editKey = [path, edit = std::move(edit)](RegistryTree& tree) -> int32_t {
        if (!keyExists(tree, path)) return ERROR_KEY_DELETED;
        return edit(tree, path);
    };
    if (KeyHandleTable::predefinedPath(key)) return RegistryStore::instance().change(editKey);
    return RegistryStore::instance().changeLater(key, editKey);
}

}  // namespace

VLT_API LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    std::u16string path;
    if (LONG status = resolve(key, subKey, path)) return status;
    bool exists = false;
    RegistryStore::instance().read([&](const RegistryTree& tree) { exists = keyExists(tree, path); });
    if (!exists) return ERROR_FILE_NOT_FOUND;
    *result = KeyHandleTable::instance().open(std::move(path));
    return ERROR_SUCCESS;
}

VLT_API LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES,
                             HKEY* result, LPDWORD disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    std::u16string path;
    if (LONG status = resolve(key, subKey, path)) return status;
    auto created = std::make_shared<bool>(false);
    LONG status = RegistryStore::instance().change([created, path](RegistryTree& tree) -> int32_t {
        *created = !keyExists(tree, path) && tree.createKey(path);
        return ERROR_SUCCESS;
    });
    if (status != ERROR_SUCCESS) return status;
    if (disposition) *disposition = *created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = KeyHandleTable::instance().open(std::move(path));
    return ERROR_SUCCESS;
}

VLT_API LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataBytes) {
    if (data && !dataBytes) return ERROR_INVALID_PARAMETER;
    std::u16string path;
    if (LONG status = resolve(key, nullptr, path)) return status;
    LONG status = ERROR_SUCCESS;
    RegistryStore::instance().read([&](const RegistryTree& tree) {
        const RegistryValue* value = tree.findValue(path, vlt::utf16View(valueName));
        if (!value) {
            status = keyExists(tree, path) ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
            return;
        }
        if (type) *type = value->type;
        DWORD needed = DWORD(value->data.size());
        if (data && needed > *dataBytes) status = ERROR_MORE_DATA;
        else if (data) std::copy(value->data.begin(), value->data.end(), data);
        if (dataBytes) *dataBytes = needed;
    });
    return status;
}

VLT_API LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataBytes) {
    if (!data && dataBytes) return ERROR_INVALID_PARAMETER;
    std::u16string_view name = vlt::utf16View(valueName);
    if (auto problem = vlt::registry::valueNameProblem(name)) return problem->error;
    RegistryValue value{std::u16string(name), type, std::vector<uint8_t>(data, data + dataBytes)};
    return changeValues(key, [value](RegistryTree& tree, const std::u16string& path) -> LONG {
        tree.createKey(path);
        tree.setValue(path, value);
        return ERROR_SUCCESS;
    });
}

VLT_API LONG RegDeleteValueW(HKEY key, LPCWSTR valueName) {
    std::u16string name(vlt::utf16View(valueName));
    return changeValues(key, [name](RegistryTree& tree, const std::u16string& path) -> LONG {
        return tree.deleteValue(path, name) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

VLT_API LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
    std::u16string path;
    if (LONG status = resolve(key, subKey, path)) return status;
    if (isRootPath(path)) return ERROR_ACCESS_DENIED;
    return RegistryStore::instance().change([path](RegistryTree& tree) -> int32_t {
        if (!tree.findKey(path)) return ERROR_FILE_NOT_FOUND;
        if (tree.hasSubkeys(path)) return ERROR_ACCESS_DENIED;
        tree.deleteKey(path);
        return ERROR_SUCCESS;
    });
}

VLT_API LONG RegFlushKey(HKEY key) {
    if (!KeyHandleTable::instance().pathOf(key)) return ERROR_INVALID_HANDLE;
    return RegistryStore::instance().flush(key);
}

// The handle goes even when its edits cannot be saved; the caller learns that they were lost.
VLT_API LONG RegCloseKey(HKEY key) {
    if (!KeyHandleTable::instance().pathOf(key)) return ERROR_INVALID_HANDLE;
    LONG status = RegistryStore::instance().flush(key);
    KeyHandleTable::instance().close(key);
    return status;
}
