/*
 * Parses .reg text into a RegistryTree, line by line, stopping at the first line it cannot read.
 * parse first checks the size and the UTF-8, then requires the header line. After that, key lines
 * create the key and its ancestors and become currentKey_, and value lines decode their data and
 * set it on that key. Every created key name and every stored value is charged against
 * memoryLeft_, which starts from the text's size. A replaced value's cost is given back. fail
 * records lineNumber_, the count of lines taken so far, with the message.
 */
#include "registry/RegFileParser.h"

#include <algorithm>
#include <cctype>

#include "registry/RegistryLimits.h"
#include "runtime/CaseFold.h"
#include "runtime/Utf.h"

namespace vlt::registry {

namespace {

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
constexpr const char* tooMuchMemory = "the keys need more memory than a file of this size may take";

std::string_view trimmed(std::string_view text) {
    // Carriage returns count as blanks so that CRLF line endings read like LF.
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One to eight hex digits and nothing else.
std::optional<uint32_t> hexNumber(std::string_view digits) {
    // At most eight digits, so the value always fits 32 bits. Example: "1f" gives 31.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    uint32_t number = 0;
    for (char c : digits) {
        if (hexDigit(c) < 0) return std::nullopt;
        number = number << 4 | uint32_t(hexDigit(c));
    }
    return number;
}

bool isPersistentRoot(std::u16string_view root) {
    return std::any_of(std::begin(persistentRoots), std::end(persistentRoots),
                       [root](std::u16string_view known) { return compareIgnoringCase(known, root) == 0; });
}

std::vector<uint8_t> textBytesWithNul(std::u16string_view text) {
    std::vector<uint8_t> bytes;
    for (char16_t unit : text) {
        // Low byte first, then the terminating zero unit. Example: u"A" becomes 41 00 00 00.
        bytes.push_back(uint8_t(unit & 0xFF));
        bytes.push_back(uint8_t(unit >> 8));
    }
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

}  // namespace

// The allowance is taken from the full size, a leading byte-order mark included; the mark itself
// is then skipped.
RegFileParser::RegFileParser(std::string_view text) : text_(text), memoryLeft_(memoryAllowance(text.size())) {
    if (text_.starts_with(utf8Bom)) text_.remove_prefix(utf8Bom.size());
}

std::optional<RegistryTree> RegFileParser::parse() {
    if (text_.size() > maxFileBytes) {
        fail("the text is larger than 128 MiB");
        return std::nullopt;
    }
    if (size_t bad = firstInvalidUtf8(text_); bad != std::string_view::npos) {
        lineNumber_ = int(std::count(text_.begin(), text_.begin() + std::ptrdiff_t(bad), '\n')) + 1;
        fail("the text is no valid UTF-8");
        return std::nullopt;
    }
    // Text that is blank throughout reads as an empty tree, with no header required.
    if (text_.find_first_not_of(" \t\r\n") == std::string_view::npos) return tree_;
    if (!parseHeader()) return std::nullopt;
    std::string_view line;
    while (nextLine(line)) {
        if (!parseLine(line)) return std::nullopt;
    }
    return std::move(tree_);
}

bool RegFileParser::nextLine(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    // A last line without a newline is still returned. A text ending in '\n' yields no extra empty
    // line, since at_ then equals the size.
    size_t end = std::min(text_.find('\n', at_), text_.size());
    line = text_.substr(at_, end - at_);
    at_ = end + 1;
    ++lineNumber_;
    return true;
}

bool RegFileParser::fail(std::string message) {
    error_ = {lineNumber_, std::move(message)};
    return false;
}

bool RegFileParser::parseHeader() {
    std::string_view line;
    while (nextLine(line) && trimmed(line).empty()) {
    }
    // Blank lines before the header are skipped; the header must then match exactly, case
    // included.
    if (trimmed(line) != regFileHeader) return fail("expected \"" + std::string(regFileHeader) + "\"");
    return true;
}

bool RegFileParser::parseLine(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() == ';') return true;
    if (line.front() == '[') return parseKeyLine(line);
    if (line.front() == '"' || line.front() == '@') return parseValueLine(line);
    return fail("expected a [key] or a \"name\"=data line");
}

bool RegFileParser::parseKeyLine(std::string_view line) {
    // The size check refuses "[]", which names no key.
    if (line.back() != ']' || line.size() < 3) return fail("a key line must end with ']'");
    std::u16string path = toUtf16(line.substr(1, line.size() - 2));
    // The root is the part before the first backslash, or the whole path when there is none.
    if (!isPersistentRoot(path.substr(0, path.find(u'\\')))) {
        return fail("a key must be under HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE");
    }
    if (auto problem = keyPathProblem(path)) return fail(problem->message);
    bool withinMemory = true;
    // spend runs before the && so every name is charged even after the budget has run out, and one
    // false turns withinMemory off for good.
    tree_.createKey(path, [&](std::u16string_view name) { withinMemory = spend(keyCost(name), 0) && withinMemory; });
    if (!withinMemory) return fail(tooMuchMemory);
    currentKey_ = tree_.findKey(path);
    return true;
}

bool RegFileParser::parseValueLine(std::string_view line) {
    if (!currentKey_) return fail("a value before any [key]");
    RegistryValue value;
    std::string_view rest = line;
    if (rest.front() == '@') {
        // '@' is the default value, whose name stays empty.
        rest.remove_prefix(1);
    } else if (!parseQuotedText(rest, value.name)) {
        return false;
    }
    if (auto problem = valueNameProblem(value.name)) return fail(problem->message);
    rest = trimmed(rest);
    if (rest.empty() || rest.front() != '=') return fail("expected '=' after the value name");
    std::string joined;
    if (!joinContinuations(trimmed(rest.substr(1)), joined) || !parseData(joined, value)) return false;
    const RegistryValue* replaced = currentKey_->findValue(value.name);
    // The replaced value's cost is given back first, so rewriting a value with data of the same
    // size never runs out of budget.
    if (!spend(valueCost(value), replaced ? valueCost(*replaced) : 0)) return fail(tooMuchMemory);
    currentKey_->setValue(std::move(value));
    return true;
}

// Counts what the keys take against what the file's size allows; false once it is exceeded.
bool RegFileParser::spend(size_t cost, size_t freed) {
    memoryLeft_ += freed;
    // Example: 10 left, a cost of 30 and 25 freed gives 35, leaving 5.
    if (cost > memoryLeft_) return false;
    memoryLeft_ -= cost;
    return true;
}

// Hex data may go on over lines that end with a backslash.
bool RegFileParser::joinContinuations(std::string_view firstLine, std::string& joined) {
    std::string_view line = firstLine;
    // Only data starting with "hex" continues; a quoted text ending in a backslash does not.
    // Example: "hex:01,02,\\" followed by "  03" joins to "hex:01,02,03".
    while (line.ends_with('\\') && (startsWithIgnoringCase(firstLine, "hex"))) {
        joined += line.substr(0, line.size() - 1);
        if (!nextLine(line)) return fail("the data end after a continuation backslash");
        line = trimmed(line);
    }
    joined += line;
    return true;
}

bool RegFileParser::parseData(std::string_view data, RegistryValue& value) {
    if (data.starts_with('"')) {
        std::u16string text;
        if (!parseQuotedText(data, text)) return false;
        if (!trimmed(data).empty()) return fail("text after the closing quote");
        value.type = 1;
        value.data = textBytesWithNul(text);
        return true;
    }
    if (startsWithIgnoringCase(data, "dword:")) {
        auto number = hexNumber(trimmed(data.substr(6)));
        if (!number) return fail("a dword needs one to eight hex digits");
        value.type = 4;
        // Written low byte first. Example: dword:0000001f becomes 1f 00 00 00.
        value.data = {uint8_t(*number), uint8_t(*number >> 8), uint8_t(*number >> 16), uint8_t(*number >> 24)};
        return true;
    }
    if (startsWithIgnoringCase(data, "hex:")) {
        value.type = 3;
        return parseHexBytes(data.substr(4), value.data);
    }
    if (startsWithIgnoringCase(data, "hex(")) {
        size_t close = data.find("):");
        // Example: "hex(2):41,00" gives type 2 and bytes 41 00. "hex():" has no digits, so it
        // fails.
        auto type = close == std::string_view::npos ? std::nullopt : hexNumber(data.substr(4, close - 4));
        if (!type) return fail("expected hex(TYPE): with TYPE in hex");
        value.type = *type;
        return parseHexBytes(data.substr(close + 2), value.data);
    }
    return fail("expected \"text\", dword:, hex: or hex(TYPE):");
}

bool RegFileParser::parseQuotedText(std::string_view& rest, std::u16string& text) {
    std::string utf8;
    // rest starts at the opening quote, which is skipped here.
    size_t at = 1;
    for (; at < rest.size() && rest[at] != '"'; ++at) {
        if (rest[at] == '\\') {
            if (++at == rest.size() || (rest[at] != '\\' && rest[at] != '"')) return fail("a backslash must escape \\ or \"");
        }
        utf8 += rest[at];
    }
    if (at >= rest.size()) return fail("a quoted text has no closing quote");
    text = toUtf16(utf8);
    // On success rest is left just past the closing quote, so the caller sees what follows.
    rest.remove_prefix(at + 1);
    return true;
}

bool RegFileParser::parseHexBytes(std::string_view data, std::vector<uint8_t>& bytes) {
    data = trimmed(data);
    while (!data.empty()) {
        size_t comma = std::min(data.find(','), data.size());
        std::string_view pair = trimmed(data.substr(0, comma));
        // Each comma-separated item, trimmed, must be exactly two hex digits, so "01,,02" fails on
        // its empty item. An empty data part gives no bytes.
        if (pair.size() != 2 || hexDigit(pair[0]) < 0 || hexDigit(pair[1]) < 0) {
            return fail("hex data must be two-digit bytes separated by commas");
        }
        bytes.push_back(uint8_t(hexDigit(pair[0]) << 4 | hexDigit(pair[1])));
        // Example: "01, ff" gives 01 ff, while "01," fails here.
        if (comma + 1 == data.size()) return fail("hex data end with a comma");
        data.remove_prefix(std::min(comma + 1, data.size()));
    }
    return true;
}

}  // namespace vlt::registry
