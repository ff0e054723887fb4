// Where the registry file lives on the host.
#pragma once

#include <string>

namespace vlt::registry {

// An empty path goes back to the default: $VLT_REGISTRY, else
// $XDG_CONFIG_HOME/veltrand/registry.reg, else $HOME/.config/veltrand/registry.reg.
void setStorePath(const std::string& hostPath);
std::string storePath();

}  // namespace vlt::registry
