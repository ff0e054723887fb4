/*
 * Turns a handle and a subkey name into full key paths, and sizes and copies value data for
 * queries and listings. nameKey starts from the path the handle table holds for the handle and
 * appends the subkey. returnedSize decides how many bytes go back, and copyReturned then writes
 * exactly that many. Together they let text stored without a terminator come back with one when
 * the caller's room allows.
 */
#include "registry/KeyAccess.h"

#include <algorithm>

#include "registry/KeyHandleTable.h"
#include "registry/RegistryLimits.h"
#include "runtime/Utf.h"

namespace vlt::registry {

namespace {

// A path with no backslash is a root such as HKEY_CURRENT_USER, so keyExists counts it as present
// without looking in the tree.
bool isRootPath(std::u16string_view path) { return path.find(u'\\') == std::u16string_view::npos; }

}  // namespace

LONG nameKey(HKEY key, LPCWSTR subKey, NamedKey& named) {
    auto base = KeyHandleTable::instance().pathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    if (KeyHandleTable::instance().isDeleted(key)) return ERROR_KEY_DELETED;
    std::u16string_view relative = vlt::utf16View(subKey);
    if (relative.starts_with(u'\\')) return ERROR_BAD_PATHNAME;
    // Only one trailing backslash is dropped, so "A\\" names A; a lone backslash was already
    // refused by the check above.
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

DWORD returnedSize(const RegistryValue& value, std::optional<DWORD> room) {
    const size_t stored = value.data.size();
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ && value.type != REG_MULTI_SZ) return DWORD(stored);
    // Example: 5 stored text bytes complete to 6 and, having no terminator, need 8. With no room,
    // or room of 8 or more, the answer is 8; with room 6 it is 5, the bytes as stored.
    const size_t whole = stored + stored % sizeof(WCHAR);  // a unit cut in half is completed
    const bool ended = stored >= sizeof(WCHAR) && stored % sizeof(WCHAR) == 0 && !value.data[stored - 1] &&
                       !value.data[stored - 2];
    const size_t withTerminator = ended ? whole : whole + sizeof(WCHAR);
    return DWORD(!room || withTerminator <= *room ? withTerminator : stored);
}

void copyReturned(const RegistryValue& value, BYTE* out, DWORD size) {
    // Bytes past the stored ones, the completed half unit and the added terminator, are written as
    // zeros. Example: 5 stored into a size of 8 gives 5 copied bytes and 3 zeros.
    const size_t stored = std::min(value.data.size(), size_t(size));
    std::copy_n(value.data.begin(), stored, out);
    std::fill(out + stored, out + size, BYTE(0));
}

}  // namespace vlt::registry
