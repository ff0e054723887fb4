// The command line of vlt-reg, in reg.exe style: an operation, its operands and /switches.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class ToolArguments {
public:
    // Fails with a message for a switch that lacks its value.
    static std::optional<ToolArguments> parse(int argc, char** argv, std::string& error);

    std::string operation;
    std::vector<std::string> operands;
    std::optional<std::string> registryFile;
    bool help = false;
    bool version = false;
    bool force = false;

    std::optional<std::string> option(const std::string& name) const;

private:
    std::map<std::string, std::string> options_;  // by lower-case switch name, "/v" -> "Name"
};
