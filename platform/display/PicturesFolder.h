// Where a person's screenshots go: the XDG pictures folder.
#pragma once

#include <ctime>
#include <string>

namespace vlt::display {

// XDG_PICTURES_DIR from user-dirs.dirs, else ~/Pictures.
std::string picturesFolder();

// A new file name in `folder` for a screenshot taken at `when`, which names no existing file.
std::string screenshotPath(const std::string& folder, std::time_t when);

}  // namespace vlt::display
