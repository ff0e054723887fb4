#include <windows.h>

#include <memory>
#include <string>

#include "registry/KeyAccess.h"
#include "registry/KeyHandleTable.h"
#include "registry/RegistryLimits.h"
#include "registry/RegistryStore.h"
#include "runtime/Utf.h"

using vlt::registry::KeyHandleTable;
using vlt::registry::NamedKey;
using vlt::registry::RegistryStore;
using vlt::registry::RegistryTree;
using vlt::registry::RegistryValue;
using vlt::registry::keyExists;
using vlt::registry::nameKey;

namespace {

// Edits the values of the key behind a handle. Edits through an opened key reach the file
// together when it is flushed or closed, so a setting of several values is never half saved;
// the roots are never closed, so edits through them are saved at once. Edits still waiting
// when their key is deleted go with it, and never reach a key made again under its name.
LONG changeValues(HKEY key, std::function<LONG(RegistryTree&, const std::u16string&)> edit) {
    NamedKey named;
    if (LONG status = nameKey(key, nullptr, named)) return status;
    auto editKey = [key, path = named.path, edit = std::move(edit)](RegistryTree& tree) -> int32_t {
        if (!keyExists(tree, path) || KeyHandleTable::instance().isDeleted(key)) return ERROR_KEY_DELETED;
        return edit(tree, path);
    };
    if (KeyHandleTable::predefinedPath(key)) return RegistryStore::instance().change(editKey);
    return RegistryStore::instance().changeLater(key, editKey);
}

}  // namespace

// A handle whose key was deleted leaves *result as it was; other failures set it to null.
VLT_API LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    if (KeyHandleTable::instance().isDeleted(key)) return ERROR_KEY_DELETED;
    *result = nullptr;
    NamedKey named;
    if (LONG status = nameKey(key, subKey, named)) return status;
    LONG status = ERROR_SUCCESS;
    RegistryStore::instance().read([&](const RegistryTree& tree) {
        if (!keyExists(tree, named.handlePath)) status = ERROR_KEY_DELETED;
        else if (!keyExists(tree, named.path)) status = ERROR_FILE_NOT_FOUND;
    });
    if (status == ERROR_SUCCESS) *result = KeyHandleTable::instance().open(std::move(named.path));
    return status;
}

VLT_API LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES,
                             HKEY* result, LPDWORD disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    if (KeyHandleTable::instance().isDeleted(key)) return ERROR_KEY_DELETED;
    *result = nullptr;
    NamedKey named;
    if (LONG status = nameKey(key, subKey, named)) return status;
    auto created = std::make_shared<bool>(false);
    LONG status = RegistryStore::instance().change([created, named](RegistryTree& tree) -> int32_t {
        if (!keyExists(tree, named.handlePath)) return ERROR_KEY_DELETED;
        *created = !keyExists(tree, named.path) && tree.createKey(named.path);
        return ERROR_SUCCESS;
    });
    if (status != ERROR_SUCCESS) return status;
    if (disposition) *disposition = *created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = KeyHandleTable::instance().open(std::move(named.path));
    return ERROR_SUCCESS;
}

// The type and the size are reported even when the data does not fit.
VLT_API LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                              LPDWORD dataBytes) {
    if (reserved || (data && !dataBytes)) return ERROR_INVALID_PARAMETER;
    NamedKey named;
    if (LONG status = nameKey(key, nullptr, named)) return status;
    LONG status = ERROR_SUCCESS;
    RegistryStore::instance().read([&](const RegistryTree& tree) {
        const RegistryValue* value = tree.findValue(named.path, vlt::utf16View(valueName));
        if (!value) {
            status = keyExists(tree, named.path) ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
            return;
        }
        if (type) *type = value->type;
        DWORD needed = returnedSize(*value, data ? std::optional<DWORD>(*dataBytes) : std::nullopt);
        if (data && needed > *dataBytes) status = ERROR_MORE_DATA;
        else if (data) copyReturned(*value, data, needed);
        if (dataBytes) *dataBytes = needed;
    });
    return status;
}

VLT_API LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataBytes) {
    if (!data && dataBytes) return ERROR_NOACCESS;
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

// Only a key without subkeys goes; every handle open on it then names a deleted key.
VLT_API LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
    NamedKey named;
    if (LONG status = nameKey(key, subKey, named)) return status;
    if (named.path.find(u'\\') == std::u16string::npos) return ERROR_ACCESS_DENIED;
    LONG status = RegistryStore::instance().change([named](RegistryTree& tree) -> int32_t {
        if (!keyExists(tree, named.handlePath)) return ERROR_KEY_DELETED;
        if (!tree.findKey(named.path)) return ERROR_FILE_NOT_FOUND;
        if (tree.hasSubkeys(named.path)) return ERROR_ACCESS_DENIED;
        tree.deleteKey(named.path);
        return ERROR_SUCCESS;
    });
    if (status == ERROR_SUCCESS) KeyHandleTable::instance().markDeleted(named.path);
    return status;
}

VLT_API LONG RegFlushKey(HKEY key) {
    if (!KeyHandleTable::instance().pathOf(key)) return ERROR_INVALID_HANDLE;
    if (KeyHandleTable::instance().isDeleted(key)) return ERROR_KEY_DELETED;
    return RegistryStore::instance().flush(key);
}

// The handle goes even when its edits cannot be saved; the caller learns that they were lost.
VLT_API LONG RegCloseKey(HKEY key) {
    if (!KeyHandleTable::instance().pathOf(key)) return ERROR_INVALID_HANDLE;
    LONG status = RegistryStore::instance().flush(key);
    KeyHandleTable::instance().close(key);
    return status;
}
