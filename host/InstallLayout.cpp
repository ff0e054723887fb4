#include "host/InstallLayout.h"

#include "BuildInfo.h"

#include <filesystem>

namespace vlt::host {

InstallLayout layoutAround(const std::string& binaryFolder) {
    namespace fs = std::filesystem;
    const fs::path bin(binaryFolder);
    InstallLayout layout;
    layout.moduleFolders = {bin.string(), (bin / VLT_MODULES_FROM_BIN).lexically_normal().string()};
    std::error_code error;
    fs::path besideHost = bin / "samples";
    layout.samplesFolder = fs::is_directory(besideHost, error)
                               ? besideHost.string()
                               : (bin / VLT_SAMPLES_FROM_BIN).lexically_normal().string();
    return layout;
}

}  // namespace vlt::host
