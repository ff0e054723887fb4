#include "support/ProcessMemory.h"

#include <fstream>
#include <string>

namespace vlt::test {

long memoryFieldKb(pid_t pid, const char* field) {
    std::ifstream status(pid ? "/proc/" + std::to_string(pid) + "/status" : std::string("/proc/self/status"));
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    return -1;
}

}  // namespace vlt::test
