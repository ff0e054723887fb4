#include "files/DirectoryListing.h"
#include "files/PathResolver.h"
#include "files/TickScan.h"
#include "files/Win32Error.h"
#include "runtime/Utf.h"

#include <windows.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace vlt::files {
namespace {

BOOL fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

std::optional<ResolvedPath> resolveOrFail(LPCWSTR devicePath) {
    Resolution resolution = resolveDevicePath(utf16View(devicePath));
    if (!resolution.path) SetLastError(resolution.error);
    return resolution.path;
}

// A missing name is a missing file, unless a folder on the way to it is missing.
DWORD errorFor(const ResolvedPath& path, int error) {
    return error == ENOENT && path.parentMissing ? ERROR_PATH_NOT_FOUND : win32ErrorFromErrno(error);
}

std::optional<struct stat> lstatOf(const std::string& hostPath) {
    struct stat info;
    if (lstat(hostPath.c_str(), &info) != 0) return std::nullopt;
    return info;
}

bool isMountPoint(const ResolvedPath& path) { return path.place != ResolvedPath::Place::Entry; }

std::optional<DWORD> attributesOf(const ResolvedPath& path) {
    if (path.place == ResolvedPath::Place::DeviceRoot) return DWORD(FILE_ATTRIBUTE_DIRECTORY);
    const auto entry = path.place == ResolvedPath::Place::CardRoot ? describeCard(u"", path.hostPath)
                                                                    : describeNativeEntry(path.hostPath, u"");
    if (!entry) return std::nullopt;
    return entry->attributes;
}

// The same file named again in other letter case is a rename, not a clash.
bool isSameEntryRenamed(const ResolvedPath& from, const ResolvedPath& to) {
    const auto source = lstatOf(from.hostPath), target = lstatOf(to.hostPath);
    return source && target && source->st_dev == target->st_dev && source->st_ino == target->st_ino &&
           from.parentHostPath == to.parentHostPath;
}

BOOL renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return TRUE;
    // Some card file systems know no RENAME_NOREPLACE; check first there.
    if (errno == EINVAL && !lstatOf(to) && rename(from.c_str(), to.c_str()) == 0) return TRUE;
    return FALSE;
}

}  // namespace
}  // namespace vlt::files

using namespace vlt::files;

VLT_API DWORD GetFileAttributesW(LPCWSTR path) {
    const auto resolved = resolveOrFail(path);
    if (!resolved) return INVALID_FILE_ATTRIBUTES;
    const auto attributes = attributesOf(*resolved);
    if (!attributes) {
        SetLastError(errorFor(*resolved, errno));
        return INVALID_FILE_ATTRIBUTES;
    }
    return *attributes;
}

VLT_API BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
    const auto resolved = resolveOrFail(path);
    if (!resolved) return FALSE;
    if (isMountPoint(*resolved)) return fail(ERROR_ALREADY_EXISTS);
    if (mkdir(resolved->hostPath.c_str(), 0777) != 0) return fail(errorFor(*resolved, errno));
    return TRUE;
}

VLT_API BOOL RemoveDirectoryW(LPCWSTR path) {
    const auto resolved = resolveOrFail(path);
    if (!resolved) return FALSE;
    if (isMountPoint(*resolved)) return fail(ERROR_ACCESS_DENIED);
    if (rmdir(resolved->hostPath.c_str()) == 0) return TRUE;
    const int error = errno;
    if (error == ENOTDIR && lstatOf(resolved->hostPath)) return fail(ERROR_DIRECTORY);
    return fail(error == EEXIST ? ERROR_DIR_NOT_EMPTY : errorFor(*resolved, error));
}

VLT_API BOOL DeleteFileW(LPCWSTR path) {
    const auto resolved = resolveOrFail(path);
    if (!resolved) return FALSE;
    const auto info = lstatOf(resolved->hostPath);
    if (isMountPoint(*resolved) || (info && S_ISDIR(info->st_mode))) return fail(ERROR_ACCESS_DENIED);
    if (unlink(resolved->hostPath.c_str()) != 0) return fail(errorFor(*resolved, errno));
    return TRUE;
}

VLT_API BOOL MoveFileW(LPCWSTR from, LPCWSTR to) {
    const auto source = resolveOrFail(from);
    if (!source) return FALSE;
    const auto target = resolveOrFail(to);
    if (!target) return FALSE;
    if (isMountPoint(*source) || isMountPoint(*target)) return fail(ERROR_ACCESS_DENIED);
    if (!lstatOf(source->hostPath)) return fail(errorFor(*source, errno));
    if (target->parentMissing) return fail(ERROR_PATH_NOT_FOUND);
    std::string targetHostPath = target->hostPath;
    if (lstatOf(targetHostPath)) {
        if (!isSameEntryRenamed(*source, *target)) return fail(ERROR_ALREADY_EXISTS);
        targetHostPath = target->parentHostPath + "/" + target->leafName;
        if (targetHostPath == source->hostPath) return TRUE;
    }
    if (!renameWithoutReplacing(source->hostPath, targetHostPath)) return fail(errorFor(*target, errno));
    return TRUE;
}

VLT_API BOOL GetDiskFreeSpaceExW(LPCWSTR path, PULARGE_INTEGER availableToCaller,
                                 PULARGE_INTEGER totalBytes, PULARGE_INTEGER totalFree) {
    const auto resolved = resolveOrFail(path ? path : u"\\");
    if (!resolved) return FALSE;
    const auto space = resolved->parentMissing ? std::nullopt : TickScan::diskSpace(resolved->hostPath);
    if (!space) return fail(ERROR_PATH_NOT_FOUND);
    if (availableToCaller) availableToCaller->QuadPart = space->availableToCaller;
    if (totalBytes) totalBytes->QuadPart = space->totalBytes;
    if (totalFree) totalFree->QuadPart = space->totalFree;
    return TRUE;
}
