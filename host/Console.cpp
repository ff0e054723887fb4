#include "host/Console.h"

#include <cstdio>

namespace vlt::host {

void say(const std::string& line) {
    fputs(line.c_str(), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

void complain(const std::string& line) {
    fprintf(stderr, "veltrand-host: %s\n", line.c_str());
    fflush(stderr);
}

}  // namespace vlt::host
