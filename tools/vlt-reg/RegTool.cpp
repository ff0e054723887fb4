#include "RegTool.h"

#include "KeyListing.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "disk/RegularFile.h"
#include "registry/AtomicFile.h"
#include "registry/RegFileParser.h"
#include "registry/RegFileWriter.h"
#include "registry/RegistryLimits.h"
#include "registry/RegistryConfig.h"
#include "registry/RegistryStore.h"
#include "runtime/CaseFold.h"
#include "runtime/Utf.h"

using vlt::registry::RegistryStore;
using vlt::registry::RegistryTree;
using vlt::registry::RegistryValue;

namespace {

constexpr uint32_t textType = 1;
constexpr uint32_t dwordType = 4;

struct RootName {
    std::u16string_view shortName;
    std::u16string_view fullName;
};
constexpr RootName rootNames[] = {{u"HKCU", u"HKEY_CURRENT_USER"}, {u"HKLM", u"HKEY_LOCAL_MACHINE"}};

std::vector<uint8_t> textBytes(const std::string& utf8) {
    std::u16string text = vlt::toUtf16(utf8);
    std::vector<uint8_t> bytes;
    for (char16_t unit : text) bytes.insert(bytes.end(), {uint8_t(unit), uint8_t(unit >> 8)});
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

std::optional<std::vector<uint8_t>> dwordBytes(const std::string& text) {
    size_t used = 0;
    unsigned long long number = 0;
    try {
        number = std::stoull(text, &used, 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (used != text.size() || number > 0xFFFFFFFFull) return std::nullopt;
    return std::vector<uint8_t>{uint8_t(number), uint8_t(number >> 8), uint8_t(number >> 16), uint8_t(number >> 24)};
}


}  // namespace

void RegTool::printUsage() {
    std::puts(
        "usage: vlt-reg [--registry FILE] OPERATION ...\n"
        "  query  KEY [/v NAME]                          show a key's values and subkeys, or one value\n"
        "  add    KEY [/v NAME /t REG_SZ|REG_DWORD /d DATA] [/f]\n"
        "                                                make the key, set a value (/f to overwrite)\n"
        "  delete KEY [/v NAME] /f                       delete a value, or the key and all beneath it\n"
        "  export KEY FILE                               write the key and its subkeys as a .reg file\n"
        "  import FILE                                   merge a .reg file into the registry\n"
        "KEY is HKCU\\Software\\... or HKEY_CURRENT_USER\\... (also HKLM, HKEY_LOCAL_MACHINE).\n"
        "The registry file is --registry FILE, else $VLT_REGISTRY, else\n"
        "$XDG_CONFIG_HOME/veltrand/registry.reg, else ~/.config/veltrand/registry.reg.\n"
        "--help shows this text, --version the version.\n"
        "Exit status: 0 on success, 1 on error.");
}

int RegTool::run() {
    if (arguments_.registryFile) vlt::registry::setStorePath(*arguments_.registryFile);
    RegistryStore::instance().actForTool();
    if (auto problem = RegistryStore::instance().fileProblem()) {
        fail(*problem + "; it is left as it is");
        return 1;
    }
    const std::string& operation = arguments_.operation;
    bool done = operation == "query"    ? query()
                : operation == "add"    ? add()
                : operation == "delete" ? remove()
                : operation == "export" ? exportKey()
                : operation == "import" ? import()
                : fail(operation.empty() ? "no operation given; see vlt-reg --help"
                                         : "unknown operation '" + operation + "'; see vlt-reg --help");
    return done ? 0 : 1;
}

bool RegTool::fail(const std::string& message) const {
    std::fprintf(stderr, "vlt-reg: %s\n", message.c_str());
    return false;
}

bool RegTool::expectOperands(size_t count) const {
    if (arguments_.operands.size() == count) return true;
    return fail(arguments_.operation + " takes " + std::to_string(count) + " operand(s), got " +
                std::to_string(arguments_.operands.size()));
}

std::optional<std::u16string> RegTool::keyOperand() const {
    const std::string& operand = arguments_.operands.front();
    if (vlt::firstInvalidUtf8(operand) != std::string::npos) {
        fail("bad key '" + operand + "': it is no valid UTF-8");
        return std::nullopt;
    }
    std::u16string text = vlt::toUtf16(operand);
    if (text.ends_with(u'\\')) text.pop_back();
    std::u16string_view root = std::u16string_view(text).substr(0, text.find(u'\\'));
    std::u16string_view rest = std::u16string_view(text).substr(root.size());
    for (const auto& name : rootNames) {
        bool known = vlt::compareIgnoringCase(root, name.shortName) == 0 || vlt::compareIgnoringCase(root, name.fullName) == 0;
        if (!known) continue;
        std::u16string path = std::u16string(name.fullName) + std::u16string(rest);
        if (auto problem = vlt::registry::keyPathProblem(path)) {
            fail("bad key '" + operand + "': " + problem->message);
            return std::nullopt;
        }
        return path;
    }
    fail("bad key '" + operand + "': it must start with HKCU or HKLM");
    return std::nullopt;
}

std::optional<std::u16string> RegTool::valueNameOperand(const std::string& name) const {
    if (vlt::firstInvalidUtf8(name) != std::string::npos) {
        fail("bad value name '" + name + "': it is no valid UTF-8");
        return std::nullopt;
    }
    std::u16string text = vlt::toUtf16(name);
    if (auto problem = vlt::registry::valueNameProblem(text)) {
        fail("bad value name '" + name + "': " + problem->message);
        return std::nullopt;
    }
    return text;
}

// The store's status as a message naming the file and the cause, once.
bool RegTool::saved(int32_t status) const {
    if (status == 0) return true;
    std::string file = vlt::registry::storePath();
    if (status == ERROR_CANTWRITE) return fail("cannot save " + file + ": " + RegistryStore::instance().saveFailure());
    if (status == ERROR_NOT_ENOUGH_MEMORY) {
        return fail("cannot save " + file + ": the registry would be too large to load again");
    }
    return fail("cannot save " + file + " (error " + std::to_string(status) + ")");
}

std::string RegTool::describe(const RegistryValue& value) {
    std::ostringstream out;
    if (value.type == textType) {
        std::u16string text;
        for (size_t i = 0; i + 1 < value.data.size(); i += 2) text += char16_t(value.data[i] | value.data[i + 1] << 8);
        out << "REG_SZ    " << vlt::toUtf8(text.substr(0, text.find(u'\0')));
    } else if (value.type == dwordType && value.data.size() == 4) {
        uint32_t number = value.data[0] | value.data[1] << 8 | value.data[2] << 16 | uint32_t(value.data[3]) << 24;
        out << "REG_DWORD    0x" << std::hex << number;
    } else {
        out << (value.type == 3 ? std::string("REG_BINARY") : "TYPE_" + std::to_string(value.type)) << "    ";
        for (uint8_t byte : value.data) out << "0123456789ABCDEF"[byte >> 4] << "0123456789ABCDEF"[byte & 15];
    }
    return out.str();
}

void RegTool::printValue(const RegistryValue& value) {
    std::string name = value.name.empty() ? "(Default)" : vlt::toUtf8(value.name);
    std::printf("    %s    %s\n", name.c_str(), describe(value).c_str());
}

bool RegTool::query() {
    if (!expectOperands(1)) return false;
    auto path = keyOperand();
    if (!path) return false;
    auto valueName = arguments_.option("/v");
    std::optional<std::u16string> written;
    RegistryStore::instance().read([&](const RegistryTree& tree) { written = tree.pathAsWritten(*path); });
    auto listing = written ? listKey(*path) : std::nullopt;
    if (!listing) return fail("no key " + arguments_.operands.front());
    auto shown = [&](const RegistryValue& value) {
        return !valueName || vlt::compareIgnoringCase(value.name, vlt::toUtf16(*valueName)) == 0;
    };
    auto found = std::find_if(listing->values.begin(), listing->values.end(), shown);
    if (found == listing->values.end() && valueName) {
        return fail("no value '" + *valueName + "' in " + arguments_.operands.front());
    }
    std::printf("%s\n", vlt::toUtf8(*written).c_str());
    for (const RegistryValue& value : listing->values) {
        if (shown(value)) printValue(value);
    }
    if (valueName) return true;
    for (const auto& subkey : listing->subkeys) std::printf("    %s\\\n", vlt::toUtf8(subkey).c_str());
    return true;
}

bool RegTool::add() {
    if (!expectOperands(1)) return false;
    auto path = keyOperand();
    if (!path) return false;
    std::optional<RegistryValue> value;
    if (auto name = arguments_.option("/v")) {
        auto valueName = valueNameOperand(*name);
        if (!valueName) return false;
        std::string type = arguments_.option("/t").value_or("REG_SZ");
        std::string data = arguments_.option("/d").value_or("");
        value = RegistryValue{*valueName, textType, {}};
        if (type == "REG_SZ") {
            value->data = textBytes(data);
        } else if (type == "REG_DWORD") {
            auto bytes = dwordBytes(data);
            if (!bytes) return fail("/d '" + data + "' is no 32-bit number for REG_DWORD");
            value->type = dwordType;
            value->data = *bytes;
        } else {
            return fail("/t '" + type + "' is not supported; use REG_SZ or REG_DWORD");
        }
    }
    bool refused = false;
    int32_t status = RegistryStore::instance().change([&](RegistryTree& tree) -> int32_t {
        tree.createKey(*path);
        if (!value) return 0;
        refused = tree.findValue(*path, value->name) && !arguments_.force;
        if (!refused) tree.setValue(*path, *value);
        return 0;
    });
    if (refused) return fail("value '" + *arguments_.option("/v") + "' exists; add /f to overwrite it");
    return saved(status);
}

bool RegTool::remove() {
    if (!expectOperands(1)) return false;
    auto path = keyOperand();
    if (!path) return false;
    if (path->find(u'\\') == std::u16string::npos) return fail("a root key cannot be deleted");
    if (!arguments_.force) return fail("delete does not ask for confirmation; add /f to delete");
    auto valueName = arguments_.option("/v");
    bool found = false;
    int32_t status = RegistryStore::instance().change([&](RegistryTree& tree) -> int32_t {
        found = tree.findKey(*path);
        if (valueName) found = tree.deleteValue(*path, vlt::toUtf16(*valueName));
        else if (found) tree.deleteKey(*path);
        return 0;
    });
    if (!found) return fail(valueName ? "no value '" + *valueName + "' in " + arguments_.operands.front()
                                      : "no key " + arguments_.operands.front());
    return saved(status);
}

bool RegTool::exportKey() {
    if (!expectOperands(2)) return false;
    auto path = keyOperand();
    if (!path) return false;
    std::string text;
    RegistryStore::instance().read([&](const RegistryTree& tree) {
        if (tree.findKey(*path)) text = vlt::registry::RegFileWriter::write(tree, *path);
    });
    if (text.empty()) return fail("no key " + arguments_.operands[0]);
    if (!vlt::registry::AtomicFile::replace(arguments_.operands[1], text)) return fail("cannot write " + arguments_.operands[1]);
    return true;
}

bool RegTool::import() {
    if (!expectOperands(1)) return false;
    const std::string& file = arguments_.operands[0];
    std::string why;
    auto text = vlt::disk::readRegularText(file, vlt::disk::kMaxNamedFileBytes, why);
    if (!text) return fail("cannot read " + file + ": " + why);
    vlt::registry::RegFileParser parser(*text);
    auto imported = parser.parse();
    if (!imported) return fail(file + ":" + std::to_string(parser.error().line) + ": " + parser.error().message);
    int32_t status = RegistryStore::instance().change([&](RegistryTree& tree) -> int32_t {
        tree.merge(*imported);
        return 0;
    });
    return saved(status);
}
