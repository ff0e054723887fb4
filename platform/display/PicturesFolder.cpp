#include "display/PicturesFolder.h"

#include "files/XdgBase.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vlt::display {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of a line such as XDG_PICTURES_DIR="$HOME/Pictures", with $HOME put in.
std::string configuredFolder(const std::string& home) {
    std::ifstream dirs(files::xdgConfigHome() + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
    }
    return "";
}

}  // namespace

std::string picturesFolder() {
    std::string home = environment("HOME");
    std::string configured = configuredFolder(home);
    return configured.empty() ? home + "/Pictures" : configured;
}

std::string screenshotPath(const std::string& folder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
    std::string base = folder + "/Veltrand " + stamp;
    std::string path = base + ".png";
    for (int n = 2; std::filesystem::exists(path); ++n) path = base + " (" + std::to_string(n) + ").png";
    return path;
}

}  // namespace vlt::display
