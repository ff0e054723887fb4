#include "ToolArguments.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool isValueSwitch(const std::string& name) { return name == "/v" || name == "/t" || name == "/d"; }

}  // namespace

std::optional<ToolArguments> ToolArguments::parse(int argc, char** argv, std::string& error) {
    ToolArguments arguments;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        std::string name = lowerCase(word);
        if (name == "--help" || name == "/?" || name == "-h") {
            arguments.help = true;
        } else if (name == "--version") {
            arguments.version = true;
        } else if (name == "/f") {
            arguments.force = true;
        } else if (name == "--registry" || isValueSwitch(name)) {
            if (i + 1 == argc) {
                error = word + " needs a value";
                return std::nullopt;
            }
            if (name == "--registry") arguments.registryFile = argv[++i];
            else arguments.options_[name] = argv[++i];
        } else if (name.starts_with("/") && name.size() == 2) {
            error = "unknown switch " + word;
            return std::nullopt;
        } else if (arguments.operation.empty()) {
            arguments.operation = name;
        } else {
            arguments.operands.push_back(word);
        }
    }
    return arguments;
}

std::optional<std::string> ToolArguments::option(const std::string& name) const {
    auto found = options_.find(name);
    if (found == options_.end()) return std::nullopt;
    return found->second;
}
