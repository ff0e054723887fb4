#include "files/XdgBase.h"

#include <cstdlib>

namespace vlt::files {
namespace {

std::string baseFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/" + underHome;
}

}  // namespace

std::string xdgConfigHome() { return baseFolder("XDG_CONFIG_HOME", ".config"); }
std::string xdgDataHome() { return baseFolder("XDG_DATA_HOME", ".local/share"); }
std::string xdgStateHome() { return baseFolder("XDG_STATE_HOME", ".local/state"); }
std::string xdgCacheHome() { return baseFolder("XDG_CACHE_HOME", ".cache"); }

}  // namespace vlt::files
