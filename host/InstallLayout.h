// Where the host finds its modules and sample pictures: beside itself, as in the build tree, and
// where `cmake --install` puts them, relative to its bin/ folder.
#pragma once

#include <string>
#include <vector>

namespace vlt::host {

struct InstallLayout {
    std::vector<std::string> moduleFolders;  // searched in this order
    std::string samplesFolder;               // the first of the two that exists
};

InstallLayout layoutAround(const std::string& binaryFolder);

}  // namespace vlt::host
