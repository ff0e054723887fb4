#include "registry/KeyAccess.h"

#include "registry/KeyHandleTable.h"
#include "registry/RegistryLimits.h"
#include "runtime/Utf.h"

namespace vlt::registry {

namespace {

bool isRootPath(std::u16string_view path) { return path.find(u'\\') == std::u16string_view::npos; }

}  // namespace

LONG nameKey(HKEY key, LPCWSTR subKey, NamedKey& named) {
    auto base = KeyHandleTable::instance().pathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    if (KeyHandleTable::instance().isDeleted(key)) return ERROR_KEY_DELETED;
    std::u16string_view relative = vlt::utf16View(subKey);
    if (relative.starts_with(u'\\')) return ERROR_BAD_PATHNAME;
    if (relative.ends_with(u'\\')) relative.remove_suffix(1);
    named.handlePath = *base;
    named.path = *base;
    if (relative.empty()) return ERROR_SUCCESS;
    named.path += u'\\';
    named.path += relative;
    auto problem = keyPathProblem(named.path);
    return problem ? problem->error : ERROR_SUCCESS;
}

bool keyExists(const RegistryTree& tree, std::u16string_view path) { return isRootPath(path) || tree.findKey(path); }

std::vector<uint8_t> returnedBytes(const RegistryValue& value) {
    std::vector<uint8_t> bytes = value.data;
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ && value.type != REG_MULTI_SZ) return bytes;
    if (bytes.size() % sizeof(WCHAR)) bytes.push_back(0);  // completes a unit cut in half
    bool ended = !bytes.empty() && !bytes[bytes.size() - 1] && !bytes[bytes.size() - 2];
    if (!ended) bytes.insert(bytes.end(), sizeof(WCHAR), 0);
    return bytes;
}

}  // namespace vlt::registry
