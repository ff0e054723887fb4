// Runs one vlt-reg operation against the registry file.
#pragma once

#include <optional>
#include <string>

#include "ToolArguments.h"
#include "registry/RegistryTree.h"

class RegTool {
public:
    explicit RegTool(const ToolArguments& arguments) : arguments_(arguments) {}

    // The exit code: 0 on success, 1 on any error.
    int run();
    static void printUsage();

private:
    bool query();
    bool add();
    bool remove();
    bool exportKey();
    bool import();

    bool fail(const std::string& message) const;
    bool expectOperands(size_t count) const;
    std::optional<std::u16string> keyOperand() const;
    std::optional<std::u16string> valueNameOperand(const std::string& name) const;
    bool saved(int32_t status) const;
    static std::string describe(const vlt::registry::RegistryValue& value);
    static void printValue(const vlt::registry::RegistryValue& value);

    const ToolArguments& arguments_;
};
