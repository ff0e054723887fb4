// _wfopen and GetTempPathW: device files as C streams, and where temporary ones go.
#include "disk/RegularFile.h"
#include "files/PathResolver.h"
#include "runtime/Utf.h"

#include <windows.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace vlt::files {
namespace {

constexpr char16_t kTempPath[] = u"\\Temp\\";

struct StreamMode {
    int openFlags = 0;
    std::string text;  // for fdopen
};

std::optional<StreamMode> streamMode(std::u16string_view mode) {
    if (mode.empty()) return std::nullopt;
    StreamMode parsed;
    bool update = mode.find(u'+') != mode.npos;
    switch (mode.front()) {
    case u'r': parsed.openFlags = update ? O_RDWR : O_RDONLY; break;
    case u'w': parsed.openFlags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC; break;
    case u'a': parsed.openFlags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND; break;
    default: return std::nullopt;
    }
    for (char16_t c : mode) {
        if (c != u'r' && c != u'w' && c != u'a' && c != u'+' && c != u'b' && c != u't') return std::nullopt;
        if (c != u't') parsed.text += char(c);
    }
    return parsed;
}

// Non-blocking, so a FIFO of that name cannot stall the caller before it is refused.
FILE* openRegularStream(const std::string& hostPath, const StreamMode& mode) {
    disk::RegularFile file(hostPath, mode.openFlags);
    if (!file.isOpen()) {
        errno = file.kind() != 0 ? EACCES : file.error();
        return nullptr;
    }
    const int fd = file.release();
    FILE* stream = fdopen(fd, mode.text.c_str());
    if (!stream) close(fd);
    return stream;
}

}  // namespace
}  // namespace vlt::files

using namespace vlt::files;

VLT_CRT_API FILE* _wfopen(const WCHAR* path, const WCHAR* mode) {
    const auto parsed = path && mode ? streamMode(vlt::utf16View(mode)) : std::nullopt;
    if (!parsed) {
        errno = EINVAL;
        return nullptr;
    }
    const Resolution resolution = resolveDevicePath(vlt::utf16View(path));
    if (!resolution.path || resolution.path->place != ResolvedPath::Place::Entry) {
        errno = resolution.path ? EACCES : ENOENT;
        return nullptr;
    }
    return openRegularStream(resolution.path->hostPath, *parsed);
}

VLT_API DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer) {
    const DWORD length = DWORD(std::size(kTempPath) - 1);
    if (!buffer || bufferLength <= length) return length + 1;
    std::copy(std::begin(kTempPath), std::end(kTempPath), buffer);
    return length;
}
