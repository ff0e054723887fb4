#include "resources/HostFile.h"

#include "files/DeviceRoot.h"
#include "resources/DibHeader.h"
#include "runtime/Utf.h"

#include <fstream>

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
    std::ifstream in(*hostPath, std::ios::binary | std::ios::ate);
    if (!in) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || uint64_t(size) > kMaxFileBytes) {
        SetLastError(ERROR_INVALID_DATA);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        SetLastError(ERROR_CANTREAD);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace vlt::resources
