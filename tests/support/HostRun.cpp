#include "support/HostRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vlt::test {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string probeModule(const std::string& name) { return std::string(VLT_BIN_DIR) + "/probe/" + name; }
std::string hostBinary() { return std::string(VLT_BIN_DIR) + "/veltrand-host"; }

HostRun::HostRun() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/vlt-host-XXXXXX";
    folder_ = mkdtemp(pattern.data());
}

HostRun::~HostRun() {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

std::string HostRun::writeScript(const std::string& text) const {
    std::string file = path("test.script");
    std::ofstream(file) << text;
    return file;
}

HostResult HostRun::run(const std::string& args, const std::string& stdinText) const {
    return runHost("--plugin '" + probeModule() + "' " + args, stdinText);
}

HostResult HostRun::runHost(const std::string& args, const std::string& stdinText) const {
    std::string log = path("probe.log");
    std::filesystem::remove(log);
    std::ofstream(path("stdin.txt")) << stdinText;
    // From inside the folder, so snapshots a script names by a bare file name land there.
    std::string command = "cd '" + folder_ + "' && VLT_PROBE_LOG='" + log + "' '" + hostBinary() +
                          "' --headless --root '" + path("root") + "' --registry '" + path("registry.reg") + "' " +
                          args + " <'" + path("stdin.txt") + "' >'" + path("out.txt") + "' 2>'" + path("err.txt") +
                          "'";
    int status = std::system(command.c_str());
    HostResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(path("out.txt"));
    result.err = readFile(path("err.txt"));
    result.probeCalls = lines(readFile(log));
    return result;
}

}  // namespace vlt::test
