#include "resources/NativeFile.h"

#include "disk/RegularFile.h"
#include "files/DeviceRoot.h"
#include "resources/DibHeader.h"
#include "runtime/Utf.h"

#include <cerrno>

namespace vlt::resources {

namespace {

// Room for the largest picture decoded at 32 bits, its headers and a colour table.
constexpr uint64_t kMaxFileBytes = kMaxDibPixels * 4 + 4096;

}  // namespace

std::optional<std::vector<uint8_t>> readDeviceFile(LPCWSTR devicePath) {
    const auto hostPath = devicePath ? files::hostPathFor(utf16View(devicePath)) : std::nullopt;
    if (!hostPath) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    auto bytes = disk::readRegularFile(*hostPath, kMaxFileBytes);
    if (!bytes) {
        SetLastError(errno == EFBIG ? ERROR_INVALID_DATA : errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_CANTREAD);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace vlt::resources
