// The modules the host runs, in load order, and the calls that go to all of them.
#pragma once

#include "host/Plugin.h"

#include <functional>
#include <memory>
#include <vector>

namespace vlt::host {

class PluginSet {
public:
    // Loads each file; a refused one is reported with its reason and left out.
    void load(const std::vector<std::string>& paths, const std::function<void(const std::string&, const std::string&)>& refused);
    void forEach(const std::function<void(const Plugin&)>& call) const;
    const std::vector<std::unique_ptr<Plugin>>& plugins() const { return plugins_; }
    // OnTerm for every module, then unloads them all.
    void terminate();

private:
    std::vector<std::unique_ptr<Plugin>> plugins_;
};

// Leafturn.vlt, Capameter.vlt and Horlan.vlt, those present, each from the first of `folders`
// that holds it.
std::vector<std::string> defaultPluginPaths(const std::vector<std::string>& folders);

}  // namespace vlt::host
