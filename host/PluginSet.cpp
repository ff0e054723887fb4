#include "host/PluginSet.h"

#include <filesystem>

namespace vlt::host {

void PluginSet::load(const std::vector<std::string>& paths,
                     const std::function<void(const std::string&, const std::string&)>& refused) {
    for (const std::string& path : paths) {
        std::string reason;
        if (auto plugin = Plugin::load(path, reason)) plugins_.push_back(std::move(plugin));
        else refused(path, reason);
    }
}

void PluginSet::forEach(const std::function<void(const Plugin&)>& call) const {
    for (const auto& plugin : plugins_) call(*plugin);
}

void PluginSet::terminate() {
    forEach([](const Plugin& p) { p.term(); });
    plugins_.clear();
}

std::vector<std::string> defaultPluginPaths(const std::vector<std::string>& folders) {
    std::vector<std::string> paths;
    for (const char* name : {"Leafturn.vlt", "Capameter.vlt", "Horlan.vlt"}) {
        for (const std::string& folder : folders) {
            std::filesystem::path candidate = std::filesystem::path(folder) / name;
            std::error_code error;
            if (!std::filesystem::is_regular_file(candidate, error)) continue;
            paths.push_back(candidate.string());
            break;
        }
    }
    return paths;
}

}  // namespace vlt::host
