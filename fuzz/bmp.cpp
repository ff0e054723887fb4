// .bmp files and bitmap resources through the decoder.
#include "resources/BmpDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    vlt::resources::decodeBmpFile(bytes);
    vlt::resources::decodePackedDib(bytes);
    return 0;
}
