#include "files/DevicePath.h"
#include "files/DeviceRoot.h"
#include "files/DirectoryListing.h"
#include "files/TickScan.h"
#include "files/WildcardPattern.h"
#include "files/Win32Error.h"
#include "runtime/Utf.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace vlt::files {
namespace {

struct FindSearch {
    std::vector<DeviceEntry> matches;
    size_t next = 0;
};

std::unordered_map<HANDLE, std::unique_ptr<FindSearch>> openSearches;

FindSearch* searchOf(HANDLE handle) {
    auto found = openSearches.find(handle);
    return found == openSearches.end() ? nullptr : found->second.get();
}

void fillFindData(const DeviceEntry& entry, WIN32_FIND_DATAW& data) {
    std::memset(&data, 0, sizeof data);
    data.dwFileAttributes = entry.attributes;
    data.ftCreationTime = entry.creationTime;
    data.ftLastAccessTime = entry.lastAccessTime;
    data.ftLastWriteTime = entry.lastWriteTime;
    data.nFileSizeHigh = DWORD(entry.size >> 32);
    data.nFileSizeLow = DWORD(entry.size);
    const size_t length = std::min<size_t>(entry.name.size(), MAX_PATH - 1);
    std::copy_n(entry.name.begin(), length, data.cFileName);
}

struct Matches {
    std::vector<DeviceEntry> entries;
    DWORD error = ERROR_SUCCESS;
};

Matches findMatches(std::u16string_view pattern) {
    const size_t lastSlash = lastSeparator(pattern);
    const std::u16string_view folderPath = lastSlash == pattern.npos ? u"\\" : pattern.substr(0, lastSlash + 1);
    const std::u16string_view namePattern = lastSlash == pattern.npos ? pattern : pattern.substr(lastSlash + 1);
    if (namePattern.empty()) return {{}, ERROR_FILE_NOT_FOUND};

    const Resolution folder = resolveDevicePath(folderPath);
    if (!folder.path) return {{}, folder.error};
    if (folder.path->parentMissing) return {{}, ERROR_PATH_NOT_FOUND};
    auto entries = folder.path->place == ResolvedPath::Place::DeviceRoot ? TickScan::rootListing(*folder.path)
                                                                           : listFolder(*folder.path);
    if (!entries) return {{}, errno == ENOENT ? DWORD(ERROR_PATH_NOT_FOUND) : win32ErrorFromErrno(errno)};

    const WildcardPattern wildcard(namePattern);
    std::erase_if(*entries, [&](const DeviceEntry& entry) { return !wildcard.matches(entry.name); });
    if (entries->empty()) return {{}, ERROR_FILE_NOT_FOUND};
    return {std::move(*entries), ERROR_SUCCESS};
}

}  // namespace

int openFindCount() { return int(openSearches.size()); }

}  // namespace vlt::files

using namespace vlt::files;

VLT_API HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data) {
    if (!pattern || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    Matches found = findMatches(vlt::utf16View(pattern));
    if (found.entries.empty()) {
        SetLastError(found.error);
        return INVALID_HANDLE_VALUE;
    }
    auto search = std::make_unique<FindSearch>(FindSearch{std::move(found.entries), 1});
    fillFindData(search->matches.front(), *data);
    HANDLE handle = search.get();
    openSearches.emplace(handle, std::move(search));
    return handle;
}

VLT_API BOOL FindNextFileW(HANDLE handle, LPWIN32_FIND_DATAW data) {
    FindSearch* search = searchOf(handle);
    if (!search || !data) {
        SetLastError(search ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (search->next == search->matches.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    fillFindData(search->matches[search->next++], *data);
    return TRUE;
}

VLT_API BOOL FindClose(HANDLE handle) {
    if (openSearches.erase(handle) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
