// .ico files: the directory, then every image it lists; group directories too.
#include "resources/IconDirectory.h"
#include "resources/IconImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    if (const auto entries = vlt::resources::parseIcoFile(bytes)) {
        for (const auto& entry : *entries) vlt::resources::decodeIconImage(entry.data);
        vlt::resources::chooseIconEntry(*entries, 16, 16);
    }
    vlt::resources::parseGroupIcon(bytes);
    vlt::resources::decodeIconImage(bytes);
    return 0;
}
