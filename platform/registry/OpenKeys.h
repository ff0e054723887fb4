// Registry key handles, counted while open.
#pragma once

namespace vlt::registry {

int openKeyCount();

}  // namespace vlt::registry
