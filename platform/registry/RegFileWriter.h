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
    // The length write(tree) would have, found without building the text.
    static size_t size(const RegistryTree& tree);

private:
    // Collects the text, or only counts it.
    class Output {
    public:
        explicit Output(bool keepText) : keepText_(keepText) {}
        void add(std::string_view text);
        // "xx,xx,...,xx" for the bytes.
        void addHex(const uint8_t* bytes, size_t count);
        size_t size() const { return size_; }
        std::string take() { return std::move(text_); }

    private:
        bool keepText_;
        std::string text_;
        size_t size_ = 0;
    };

    static void addSection(Output& out, std::u16string_view path, const RegistryKey& key);
    static void addValueLine(Output& out, const RegistryValue& value);
    static std::string quoted(std::u16string_view text);
    static void addHexData(Output& out, size_t lineStart, const std::vector<uint8_t>& bytes);
};

}  // namespace vlt::registry
