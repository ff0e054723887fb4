// The XDG base folders. A variable that holds a relative path is ignored, as the base directory
// rules say, so a program started from some folder never makes its files there.
#pragma once

#include <string>

namespace vlt::files {

std::string xdgConfigHome();  // $XDG_CONFIG_HOME, else ~/.config
std::string xdgDataHome();    // $XDG_DATA_HOME, else ~/.local/share
std::string xdgStateHome();   // $XDG_STATE_HOME, else ~/.local/state
std::string xdgCacheHome();   // $XDG_CACHE_HOME, else ~/.cache

}  // namespace vlt::files
