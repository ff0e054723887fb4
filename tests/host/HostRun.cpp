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

CommandResult runCommand(const std::string& command, const std::string& folder) {
    const std::string out = folder + "/out.txt", err = folder + "/err.txt";
    int status = std::system(("cd '" + folder + "' && { " + command + "; } >'" + out + "' 2>'" + err + "'").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
}

HostRun::HostRun(std::string host) : host_(std::move(host)) {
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
    CommandResult ran = runCommand("VLT_PROBE_LOG='" + log + "' '" + host_ + "' --headless --root '" + path("root") +
                                       "' --registry '" + path("registry.reg") + "' " + args + " <'" +
                                       path("stdin.txt") + "'",
                                   folder_);
    return {ran.exitCode, ran.out, ran.err, lines(readFile(log))};
}

}  // namespace vlt::test
