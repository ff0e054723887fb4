#include "files/RemovableMounts.h"

#include "files/DeviceRoot.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace vlt::files {
namespace {

bool isOctalEscape(std::string_view field, size_t at) {
    if (field[at] != '\\' || at + 3 >= field.size()) return false;
    return field.substr(at + 1, 3).find_first_not_of("01234567") == std::string_view::npos;
}

// The table writes space, tab, newline and backslash in names as \ and three octal digits.
std::string decodeMountField(std::string_view field) {
    std::string decoded;
    for (size_t i = 0; i < field.size(); ++i) {
        if (isOctalEscape(field, i)) {
            decoded += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            decoded += field[i];
        }
    }
    return decoded;
}

bool isUnderRemovableFolder(std::string_view mountPoint) {
    for (std::string_view folder : {"/media/", "/run/media/", "/mnt/"})
        if (mountPoint.starts_with(folder) && mountPoint.size() > folder.size()) return true;
    return false;
}

}  // namespace

std::vector<std::string> removableMountsIn(std::istream& mountTable) {
    std::vector<std::string> found;
    std::string line;
    while (std::getline(mountTable, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint;
        if (!(fields >> device >> mountPoint)) continue;
        mountPoint = decodeMountField(mountPoint);
        // A card is a block device; memory, network and overlay file systems mounted there are not.
        if (device.starts_with("/dev/") && isUnderRemovableFolder(mountPoint)) found.push_back(mountPoint);
    }
    return found;
}

std::vector<std::string> findRemovableMounts() {
    std::ifstream mountTable("/proc/self/mounts");
    return removableMountsIn(mountTable);
}

}  // namespace vlt::files
