// vlt-reg: query and edit the registry file in the manner of reg.exe.
#include <cstdio>

#include "BuildInfo.h"
#include "RegTool.h"
#include "ToolArguments.h"

int main(int argc, char** argv) {
    std::string error;
    auto arguments = ToolArguments::parse(argc, argv, error);
    if (!arguments) {
        std::fprintf(stderr, "vlt-reg: %s; see vlt-reg --help\n", error.c_str());
        return 1;
    }
    if (arguments->help) {
        RegTool::printUsage();
        return 0;
    }
    if (arguments->version) {
        std::puts("vlt-reg " VLT_VERSION);
        return 0;
    }
    return RegTool(*arguments).run();
}
