/*
 * Holds the host path of the registry file behind a mutex. An empty chosen path falls back to the
 * default, which is worked out again on each call, so environment changes made before a call are
 * seen.
 */
#include "registry/RegistryConfig.h"

#include "files/XdgBase.h"

#include <cstdlib>
#include <mutex>

namespace vlt::registry {

namespace {

std::mutex pathMutex;
std::string chosenPath;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultPath() {
    // A non-empty VLT_REGISTRY wins; otherwise the file sits under the XDG config directory.
    if (auto explicitPath = environment("VLT_REGISTRY"); !explicitPath.empty()) return explicitPath;
    return files::xdgConfigHome() + "/veltrand/registry.reg";
}

}  // namespace

void setStorePath(const std::string& hostPath) {
    std::lock_guard lock(pathMutex);
    chosenPath = hostPath;
}

std::string storePath() {
    std::lock_guard lock(pathMutex);
    return chosenPath.empty() ? defaultPath() : chosenPath;
}

}  // namespace vlt::registry
