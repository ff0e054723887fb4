// The device root on first run: the root folder, "My Documents", and the sample pictures that
// ship beside the host.
#pragma once

#include <string>

namespace vlt::host {

// Makes the root when it does not exist yet; false with the reason when it cannot.
bool prepareDeviceRoot(const std::string& root, const std::string& samplesFolder, std::string& error);

}  // namespace vlt::host
