// Writes keys in the registry's text form, the way a Windows .reg export lays them out.
#pragma once

#include <string>
#include <vector>

#include "registry/RegistryValue.h"

namespace vlt::registry {

class RegFileWriter {
public:
    static std::string write(const std::vector<const RegistryKey*>& keys);

private:
    static std::string valueLine(const RegistryValue& value);
    static std::string quoted(std::u16string_view text);
    static std::string hexData(const std::string& prefix, const std::vector<uint8_t>& bytes);
};

}  // namespace vlt::registry
