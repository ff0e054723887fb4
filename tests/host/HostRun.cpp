#include "host/HostRun.h"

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

std::string probeModule(const std::string& name) { return std::string(VLT_PROBE_DIR) + "/" + name; }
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

// From inside the folder, so snapshots a script names by a bare file name land there.
std::string HostRun::command(const std::string& args) const {
    std::filesystem::remove(path("probe.log"));
    return "cd '" + folder_ + "' && VLT_PROBE_LOG='" + path("probe.log") + "' '" + hostBinary() + "' --headless --root '" +
           path("root") + "' --registry '" + path("registry.reg") + "' " + args + " >'" + path("out.txt") + "' 2>'" +
           path("err.txt") + "'";
}

HostResult HostRun::result(int status) const {
    HostResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(path("out.txt"));
    result.err = readFile(path("err.txt"));
    result.probeCalls = probeCalls();
    return result;
}

std::vector<std::string> HostRun::probeCalls() const { return lines(readFile(path("probe.log"))); }

HostResult HostRun::runHost(const std::string& args, const std::string& stdinText) const {
    std::ofstream(path("stdin.txt")) << stdinText;
    return result(std::system((command(args) + " <'" + path("stdin.txt") + "'").c_str()));
}

FILE* HostRun::start(const std::string& args) const {
    return popen(command("--plugin '" + probeModule() + "' --script - " + args).c_str(), "w");
}

void HostRun::send(FILE* host, const std::string& commands) const {
    std::fputs(commands.c_str(), host);
    std::fflush(host);
}

HostResult HostRun::finish(FILE* host) const { return result(pclose(host)); }

}  // namespace vlt::test
