// .res images: the record walk, lookups, and string tables found in them.
#include "resources/ResourceImage.h"
#include "resources/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vlt::resources::ResourceImage image(std::span<const uint8_t>(data, size));
    image.find(RT_BITMAP, MAKEINTRESOURCEW(102));
    image.find(u"#14", u"name");
    for (const auto& entry : image.entries()) {
        if (entry.type.matches(RT_STRING)) {
            for (unsigned id = 0; id < 16; ++id) vlt::resources::stringInBlock(entry.data, id);
        }
    }
    return 0;
}
