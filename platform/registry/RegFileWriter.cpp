/*
 * Renders a RegistryTree as .reg text, or only measures that text. Output either keeps the text or
 * just counts it; write and size send it along the same path of header, then one addSection per
 * visited key. So size(tree) equals the length of write(tree). addValueLine picks the form each
 * value's data can take back intact. addHexData wraps long hex data using out.size(), which counts
 * in both modes.
 */
#include "registry/RegFileWriter.h"

#include <algorithm>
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
    // Example: 41 00 00 00 is the text "A". An odd length or a missing closing zero unit falls
    // back to hex.
    if (data.size() < 2 || data.size() % 2 || data[data.size() - 2] || data.back()) return false;
    for (size_t i = 0; i + 2 < data.size(); i += 2) text += char16_t(data[i] | data[i + 1] << 8);
    if (text.find_first_of(std::u16string_view(u"\0\r\n", 3)) != std::u16string::npos) return false;
    // The UTF-8 round trip refuses text that does not survive conversion, such as a lone
    // surrogate.
    return toUtf16(toUtf8(text)) == text;
}

std::string header() { return std::string(regFileHeader) + "\n"; }

}  // namespace

void RegFileWriter::Output::add(std::string_view text) {
    size_ += text.size();
    if (keepText_) text_ += text;
}

void RegFileWriter::Output::addHex(const uint8_t* bytes, size_t count) {
    if (count == 0) return;
    // Two digits per byte plus a comma between each pair. Example: 3 bytes take 8 characters. The
    // zero-count return keeps this from wrapping below zero.
    size_ += count * 3 - 1;
    if (!keepText_) return;
    static constexpr char digits[] = "0123456789abcdef";
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) text_ += ',';
        text_ += digits[bytes[i] >> 4];
        text_ += digits[bytes[i] & 15];
    }
}

std::string RegFileWriter::write(const RegistryTree& tree) {
    Output out(true);
    out.add(header());
    tree.visitAll([&](std::u16string_view path, const RegistryKey& key) { addSection(out, path, key); });
    return out.take();
}

std::string RegFileWriter::write(const RegistryTree& tree, std::u16string_view path) {
    Output out(true);
    out.add(header());
    tree.visit(path, [&](std::u16string_view keyPath, const RegistryKey& key) { addSection(out, keyPath, key); });
    return out.take();
}

size_t RegFileWriter::size(const RegistryTree& tree) {
    Output out(false);
    out.add(header());
    tree.visitAll([&](std::u16string_view path, const RegistryKey& key) { addSection(out, path, key); });
    return out.size();
}

void RegFileWriter::addSection(Output& out, std::u16string_view path, const RegistryKey& key) {
    // A key with neither values nor subkeys still gets a section, so reading the text back
    // recreates it.
    if (key.values().empty() && !key.subkeys().empty()) return;
    out.add("\n[");
    out.add(toUtf8(path));
    out.add("]\n");
    for (const auto& value : key.values()) {
        addValueLine(out, value);
        out.add("\n");
    }
}

void RegFileWriter::addValueLine(Output& out, const RegistryValue& value) {
    // The line start is taken before the name, so the name's width counts toward wrapping the hex
    // data.
    size_t lineStart = out.size();
    out.add(value.name.empty() ? "@=" : quoted(value.name) + "=");
    std::u16string text;
    if (value.type == textType && isPlainText(value.data, text)) return out.add(quoted(text));
    if (value.type == dwordType && value.data.size() == 4) {
        char digits[16];
        // Stored low byte first, printed high byte first. Example: 1f 00 00 00 becomes
        // dword:0000001f. A dword of any other length falls through to hex(4).
        std::snprintf(digits, sizeof digits, "dword:%02x%02x%02x%02x", value.data[3], value.data[2], value.data[1],
                      value.data[0]);
        return out.add(digits);
    }
    if (value.type == binaryType) {
        out.add("hex:");
    } else {
        char prefix[24];
        // The type is printed in hex, as the parser reads it. Example: type 7 becomes "hex(7):".
        std::snprintf(prefix, sizeof prefix, "hex(%x):", value.type);
        out.add(prefix);
    }
    addHexData(out, lineStart, value.data);
}

std::string RegFileWriter::quoted(std::u16string_view text) {
    std::string out = "\"";
    for (char c : toUtf8(text)) {
        // Escapes backslash and quote, the two escapes parseQuotedText accepts.
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Each line takes bytes until it passes the width; a backslash carries the data on to the next
// line, which starts with two spaces.
void RegFileWriter::addHexData(Output& out, size_t lineStart, const std::vector<uint8_t>& bytes) {
    constexpr size_t breakAfter = lineWidth - 4;
    constexpr size_t indent = 2;
    size_t column = out.size() - lineStart;
    for (size_t at = 0; at < bytes.size();) {
        // Example: at column 20 a line takes (76-20)/3+1 = 19 bytes; past column 76 it takes one.
        // Every line takes at least one byte, so the loop ends.
        size_t fit = column > breakAfter ? 1 : (breakAfter - column) / 3 + 1;
        size_t count = std::min(fit, bytes.size() - at);
        out.addHex(bytes.data() + at, count);
        at += count;
        if (at == bytes.size()) return;
        out.add(",\\\n  ");
        // The next line starts after the two-space indent.
        column = indent;
    }
}

}  // namespace vlt::registry
