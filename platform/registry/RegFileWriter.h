// Writes keys in the registry's text form, laid out as a Windows .reg export. A key with
// subkeys and no values gets no section of its own: its subkeys' sections imply it, as they do
// when a .reg file is read, so the text grows with the keys' names, not with their depth.
#pragma once

#include <string>
#include <string_view>

#include "registry/RegistryTree.h"

namespace vlt::registry {

class RegFileWriter {
public:
    static std::string write(const RegistryTree& tree);
    // The key and everything beneath it; only the header when there is no such key.
    static std::string write(const RegistryTree& tree, std::u16string_view path);

private:
    static std::string header();
    static void addSection(std::string& text, std::u16string_view path, const RegistryKey& key);
    static std::string valueLine(const RegistryValue& value);
    static std::string quoted(std::u16string_view text);
    static std::string hexData(const std::string& prefix, const std::vector<uint8_t>& bytes);
};

}  // namespace vlt::registry
