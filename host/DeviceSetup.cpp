#include "host/DeviceSetup.h"

#include <filesystem>

namespace vlt::host {
namespace fs = std::filesystem;

namespace {

void copySamples(const fs::path& samples, const fs::path& documents) {
    std::error_code error;
    if (!fs::is_directory(samples, error)) return;
    for (const auto& entry : fs::directory_iterator(samples, error)) {
        if (!entry.is_regular_file(error)) continue;
        fs::copy_file(entry.path(), documents / entry.path().filename(), fs::copy_options::skip_existing, error);
    }
}

}  // namespace

bool prepareDeviceRoot(const std::string& root, const std::string& samplesFolder, std::string& error) {
    std::error_code code;
    if (fs::exists(root, code)) return true;
    fs::path documents = fs::path(root) / "My Documents";
    if (!fs::create_directories(documents, code)) {
        error = "cannot make " + documents.string() + ": " + code.message();
        return false;
    }
    copySamples(samplesFolder, documents);
    return true;
}

}  // namespace vlt::host
