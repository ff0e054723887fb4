#include "support/LoadedPlugin.h"

#include "runtime/Utf.h"

namespace vlt::test {

std::string binaryPath(const std::string& fileName) { return std::string(VLT_BIN_DIR) + "/" + fileName; }

LoadedPlugin::LoadedPlugin(const std::string& fileName) {
    handle_ = LoadLibraryW(toUtf16(binaryPath(fileName)).c_str());
    EXPECT_NE(handle_, nullptr) << "cannot load " << binaryPath(fileName);
}

LoadedPlugin::~LoadedPlugin() {
    if (handle_) FreeLibrary(handle_);
}

}  // namespace vlt::test
