#include "registry/RegFileWriter.h"

#include <cstdio>

#include "registry/RegFileParser.h"
#include "runtime/Utf.h"

namespace vlt::registry {

namespace {

constexpr uint32_t textType = 1;
constexpr uint32_t dwordType = 4;
constexpr uint32_t binaryType = 3;
constexpr size_t lineWidth = 80;

// A text value is written as "text" only when reading it back gives the same bytes:
// one closing NUL, no other NUL, no line break, nothing UTF-8 cannot carry.
bool isPlainText(const std::vector<uint8_t>& data, std::u16string& text) {
    if (data.size() < 2 || data.size() % 2 || data[data.size() - 2] || data.back()) return false;
    for (size_t i = 0; i + 2 < data.size(); i += 2) text += char16_t(data[i] | data[i + 1] << 8);
    if (text.find_first_of(std::u16string_view(u"\0\r\n", 3)) != std::u16string::npos) return false;
    return toUtf16(toUtf8(text)) == text;
}

}  // namespace

std::string RegFileWriter::write(const RegistryTree& tree) {
    std::string text = header();
    tree.visitAll([&](std::u16string_view path, const RegistryKey& key) { addSection(text, path, key); });
    return text;
}

std::string RegFileWriter::write(const RegistryTree& tree, std::u16string_view path) {
    std::string text = header();
    tree.visit(path, [&](std::u16string_view keyPath, const RegistryKey& key) { addSection(text, keyPath, key); });
    return text;
}

std::string RegFileWriter::header() { return std::string(regFileHeader) + "\n"; }

void RegFileWriter::addSection(std::string& text, std::u16string_view path, const RegistryKey& key) {
    if (key.values().empty() && !key.subkeys().empty()) return;
    text += "\n[" + toUtf8(path) + "]\n";
    for (const auto& value : key.values()) text += valueLine(value) + "\n";
}

std::string RegFileWriter::valueLine(const RegistryValue& value) {
    std::string line = value.name.empty() ? "@=" : quoted(value.name) + "=";
    std::u16string text;
    if (value.type == textType && isPlainText(value.data, text)) return line + quoted(text);
    if (value.type == dwordType && value.data.size() == 4) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "dword:%02x%02x%02x%02x", value.data[3], value.data[2], value.data[1],
                      value.data[0]);
        return line + digits;
    }
    if (value.type == binaryType) return hexData(line + "hex:", value.data);
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "hex(%x):", value.type);
    return hexData(line + prefix, value.data);
}

std::string RegFileWriter::quoted(std::u16string_view text) {
    std::string out = "\"";
    for (char c : toUtf8(text)) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string RegFileWriter::hexData(const std::string& prefix, const std::vector<uint8_t>& bytes) {
    std::string out = prefix;
    size_t lineStart = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        out += pair;
        if (i + 1 == bytes.size()) break;
        out += ',';
        if (out.size() - lineStart > lineWidth - 4) {
            out += "\\\n  ";
            lineStart = out.size() - 2;
        }
    }
    return out;
}

}  // namespace vlt::registry
