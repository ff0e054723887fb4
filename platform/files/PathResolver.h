// Device paths to host paths: the card or root folder they start in, each name looked up the
// way the device does (exact first, else ignoring case), never leaving that folder.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace vlt::files {

struct ResolvedPath {
    enum class Place { Entry, DeviceRoot, CardRoot };
    Place place = Place::Entry;
    std::string hostPath;
    std::string boundary;        // real host path of the root or card folder the path lies in
    std::string parentHostPath;  // entries only
    std::string leafName;        // entries only: the last name as the caller spelled it
    bool parentMissing = false;  // a folder on the way does not exist
};

struct Resolution {
    std::optional<ResolvedPath> path;
    DWORD error = ERROR_SUCCESS;  // set when path is null
};

Resolution resolveDevicePath(std::u16string_view devicePath);

// True when the host path, with every symlink followed, exists and lies inside the boundary.
bool staysInside(const std::string& hostPath, const std::string& boundary);

// The root's and the cards' real paths are worked out once, since a clock asks for them every
// second; they are worked out again after the root or a card changes.
void forgetRealFolders();

}  // namespace vlt::files
