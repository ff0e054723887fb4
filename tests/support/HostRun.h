// Runs the built veltrand-host headless in a fresh device folder with the probe module and
// reads back what it printed and what the probe recorded.
#pragma once

#include "support/Program.h"

#include <memory>
#include <string>
#include <vector>

namespace vlt::test {

std::string readFile(const std::string& path);  // empty when unreadable
std::string probeModule(const std::string& name = "HostProbe.vlt");
std::string hostBinary();

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a shell command in `folder` with its output kept in files there.
CommandResult runCommand(const std::string& command, const std::string& folder);

struct HostResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<std::string> probeCalls;
};

class HostRun {
public:
    // `host` is the program to run: the build tree's by default.
    explicit HostRun(std::string host = hostBinary());
    ~HostRun();

    const std::string& folder() const { return folder_; }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    std::string writeScript(const std::string& text) const;
    // Runs the host with the probe module, a fresh root and registry, and these arguments.
    HostResult run(const std::string& args, const std::string& stdinText = "") const;
    // The same without the probe: only the modules beside the host and those `args` name.
    HostResult runHost(const std::string& args, const std::string& stdinText = "") const;

    // The same with the probe, left running: its script is what the caller sends, line by line;
    // `environment` adds NAME=VALUE entries.
    std::unique_ptr<Program> start(const std::string& args, const std::vector<std::string>& environment = {}) const;
    // Closes its script and waits for its end.
    HostResult finish(Program& host) const;
    std::vector<std::string> probeCalls() const;

private:
    // `args` are shell words, quoted as a shell reads them.
    Launch hostLaunch(const std::string& args, const std::vector<std::string>& environment) const;

    std::string host_;
    std::string folder_;
};

}  // namespace vlt::test
