// The display back-end of this process: headless until a window back-end is installed.
#pragma once

#include "display/DisplayBackend.h"

#include <memory>

namespace vlt::display {

DisplayBackend& backend();
void install(std::unique_ptr<DisplayBackend> replacement);

}  // namespace vlt::display
