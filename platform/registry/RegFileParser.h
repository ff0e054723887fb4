// Reads the registry's text form, a Windows .reg export in UTF-8. The keys it makes may take
// only the memory the text's size allows, so a short text cannot make a huge tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "registry/RegistryTree.h"

namespace vlt::registry {

inline constexpr std::string_view regFileHeader = "Windows Registry Editor Version 5.00";

struct RegFileError {
    int line = 0;
    std::string message;
};

class RegFileParser {
public:
    explicit RegFileParser(std::string_view text);

    // The tree, or nullopt with error() telling the first line that could not be read.
    std::optional<RegistryTree> parse();
    const RegFileError& error() const { return error_; }

private:
    bool nextLine(std::string_view& line);
    bool fail(std::string message);
    bool parseHeader();
    bool parseLine(std::string_view line);
    bool parseKeyLine(std::string_view line);
    bool parseValueLine(std::string_view line);
    bool parseData(std::string_view data, RegistryValue& value);
    bool parseQuotedText(std::string_view& rest, std::u16string& text);
    bool parseHexBytes(std::string_view data, std::vector<uint8_t>& bytes);
    bool joinContinuations(std::string_view firstLine, std::string& joined);
    bool spend(size_t cost, size_t freed);

    std::string_view text_;
    size_t at_ = 0;
    int lineNumber_ = 0;
    RegistryTree tree_;
    RegistryKey* currentKey_ = nullptr;
    RegFileError error_;
    size_t memoryLeft_;
};

}  // namespace vlt::registry
