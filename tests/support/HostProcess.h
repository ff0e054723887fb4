// A veltrand-host running headless beside the test, its script commands sent through a pipe as
// the test goes, so that a test can signal it at a chosen moment and see how it ends.
#pragma once

#include "support/HostRun.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace vlt::test {

class HostProcess {
public:
    // In `run`'s folder, with its root, registry and probe log, the probe module and `args`;
    // `environment` adds NAME=VALUE entries.
    HostProcess(const HostRun& run, const std::vector<std::string>& args, const std::vector<std::string>& environment = {});
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    void send(const std::string& commands);
    // The next line of standard output; null at its end or after the timeout.
    std::optional<std::string> nextLine(int timeoutMs = 20000);
    // Reads standard output until this line comes; false at its end or after the timeout.
    bool waitForLine(const std::string& line, int timeoutMs = 20000);
    void signal(int number) const;
    // The wait status, or null when the host still runs after the timeout.
    std::optional<int> waitForEnd(int timeoutMs);
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int toHost_ = -1;
    int fromHost_ = -1;
    std::string pending_;
    bool ended_ = false;
};

}  // namespace vlt::test
