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

// Clears the probe's log first, so it holds this run's calls only. From inside the folder, so
// snapshots a script names by a bare file name land there.
Launch HostRun::hostLaunch(const std::string& args, const std::vector<std::string>& environment) const {
    std::filesystem::remove(path("probe.log"));
    std::filesystem::remove(path("err.txt"));
    Launch launch;
    launch.argv = {"/bin/sh", "-c",
                   "exec '" + host_ + "' --headless --root '" + path("root") + "' --registry '" + path("registry.reg") +
                       "' " + args};
    launch.folder = folder_;
    launch.environment = environment;
    launch.environment.push_back("VLT_PROBE_LOG=" + path("probe.log"));
    launch.errors = path("err.txt");
    return launch;
}

std::vector<std::string> HostRun::probeCalls() const { return lines(readFile(path("probe.log"))); }

HostResult HostRun::runHost(const std::string& args, const std::string& stdinText) const {
    Program host(hostLaunch(args, {}));
    host.send(stdinText);
    return finish(host);
}

std::unique_ptr<Program> HostRun::start(const std::string& args, const std::vector<std::string>& environment) const {
    return std::make_unique<Program>(hostLaunch("--plugin '" + probeModule() + "' --script - " + args, environment));
}

HostResult HostRun::finish(Program& host) const {
    host.closeInput();
    std::string out = host.restOfOutput();
    const int exitCode = exitCodeOf(host.waitForEnd(std::chrono::minutes(10)));
    return {exitCode, out, readFile(path("err.txt")), probeCalls()};
}

}  // namespace vlt::test
