// Listing a key: its subkeys and values by index, and the counts and longest sizes that tell a
// caller how large to make its buffers. Subkeys come in the order of their upper-case names,
// values in the order they were first set.
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "registry/KeyAccess.h"
#include "registry/RegistryStore.h"

using vlt::registry::NamedKey;
using vlt::registry::RegistryKey;
using vlt::registry::RegistryStore;
using vlt::registry::RegistryTree;
using vlt::registry::RegistryValue;

namespace {

// Runs the reader on the handle's key (null for a root that holds nothing yet) and returns
// its status, or why the handle names no key.
template <typename Reader>
LONG readKey(HKEY key, Reader reader) {
    NamedKey named;
    if (LONG status = vlt::registry::nameKey(key, nullptr, named)) return status;
    LONG status = ERROR_SUCCESS;
    RegistryStore::instance().read([&](const RegistryTree& tree) {
        if (!vlt::registry::keyExists(tree, named.path)) status = ERROR_KEY_DELETED;
        else status = reader(tree.findKey(named.path));
    });
    return status;
}

// The name with its terminator, when the buffer holds both; *units then counts the name alone.
bool copyName(const std::u16string& name, LPWSTR buffer, LPDWORD units) {
    if (name.size() + 1 > *units) return false;
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = 0;
    *units = DWORD(name.size());
    return true;
}

// Keys hold no class text, and the registry file keeps no times.
void reportNoClass(LPWSTR keyClass, LPDWORD classUnits) {
    if (!classUnits) return;
    if (keyClass && *classUnits > 0) keyClass[0] = 0;
    *classUnits = 0;
}

void reportNoTime(PFILETIME lastWrite) {
    if (lastWrite) *lastWrite = FILETIME{0, 0};
}

}  // namespace

VLT_API LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameUnits, LPDWORD reserved, LPWSTR keyClass,
                           LPDWORD classUnits, PFILETIME lastWrite) {
    if (reserved || !name || !nameUnits) return ERROR_INVALID_PARAMETER;
    return readKey(key, [&](const RegistryKey* found) -> LONG {
        if (!found || index >= found->subkeys().size()) return ERROR_NO_MORE_ITEMS;
        const RegistryKey& subkey = *std::next(found->subkeys().begin(), std::ptrdiff_t(index))->second;
        if (!copyName(subkey.name(), name, nameUnits)) return ERROR_MORE_DATA;
        reportNoClass(keyClass, classUnits);
        reportNoTime(lastWrite);
        return ERROR_SUCCESS;
    });
}

// The type and the data's size are reported even when the name or the data does not fit.
VLT_API LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameUnits, LPDWORD reserved, LPDWORD type,
                           LPBYTE data, LPDWORD dataBytes) {
    if (reserved || !name || !nameUnits || (data && !dataBytes)) return ERROR_INVALID_PARAMETER;
    return readKey(key, [&](const RegistryKey* found) -> LONG {
        if (!found || index >= found->values().size()) return ERROR_NO_MORE_ITEMS;
        const RegistryValue& value = found->values()[index];
        DWORD needed = returnedSize(value, data ? std::optional<DWORD>(*dataBytes) : std::nullopt);
        bool dataFits = !data || needed <= *dataBytes;
        if (type) *type = value.type;
        if (dataBytes) *dataBytes = needed;
        if (!copyName(value.name, name, nameUnits) || !dataFits) return ERROR_MORE_DATA;
        if (data) copyReturned(value, data, needed);
        return ERROR_SUCCESS;
    });
}

VLT_API LONG RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classUnits, LPDWORD, LPDWORD subkeys,
                              LPDWORD longestSubkey, LPDWORD longestClass, LPDWORD values, LPDWORD longestValueName,
                              LPDWORD longestValueData, LPDWORD securityBytes, PFILETIME lastWrite) {
    return readKey(key, [&](const RegistryKey* found) -> LONG {
        DWORD subkeyCount = 0, subkeyName = 0, valueCount = 0, valueName = 0, valueData = 0;
        if (found) {
            subkeyCount = DWORD(found->subkeys().size());
            for (const auto& [folded, subkey] : found->subkeys()) subkeyName = std::max(subkeyName, DWORD(subkey->name().size()));
            valueCount = DWORD(found->values().size());
            for (const RegistryValue& value : found->values()) {
                valueName = std::max(valueName, DWORD(value.name.size()));
                valueData = std::max(valueData, returnedSize(value, std::nullopt));
            }
        }
        reportNoClass(keyClass, classUnits);
        for (auto [out, number] : {std::pair{subkeys, subkeyCount}, {longestSubkey, subkeyName}, {longestClass, 0u},
                                   {values, valueCount}, {longestValueName, valueName}, {longestValueData, valueData},
                                   {securityBytes, 0u}}) {
            if (out) *out = number;
        }
        reportNoTime(lastWrite);
        return ERROR_SUCCESS;
    });
}
