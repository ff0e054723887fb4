// Feeds arbitrary bytes to the registry file reader; whatever it accepts must write back and
// read again to the same keys.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "registry/RegFileParser.h"
#include "registry/RegFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto tree = vlt::registry::RegFileParser(text).parse();
    if (!tree) return 0;
    std::string written = vlt::registry::RegFileWriter::write(*tree);
    auto reread = vlt::registry::RegFileParser(written).parse();
    if (!reread || !(*reread == *tree)) std::abort();
    return 0;
}
