#include "support/HostProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

extern char** environ;

namespace vlt::test {
namespace {

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& text : texts) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

HostProcess::HostProcess(const HostRun& run, const std::vector<std::string>& args, const std::vector<std::string>& environment) {
    std::vector<std::string> argv = {hostBinary(), "--headless", "--script", "-", "--root", run.path("root"),
                                     "--registry", run.path("registry.reg"), "--plugin", probeModule()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = {"VLT_PROBE_LOG=" + run.path("probe.log")};
    for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
    env.insert(env.end(), environment.begin(), environment.end());

    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addchdir_np(&actions, run.folder().c_str());
    std::vector<char*> argp = pointers(argv), envp = pointers(env);
    if (posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    toHost_ = input[1];
    fromHost_ = output[0];
}

HostProcess::~HostProcess() {
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (toHost_ >= 0) close(toHost_);
    if (fromHost_ >= 0) close(fromHost_);
}

void HostProcess::send(const std::string& commands) {
    for (size_t done = 0; done < commands.size();) {
        const ssize_t n = write(toHost_, commands.data() + done, commands.size() - done);
        if (n <= 0) return;
        done += size_t(n);
    }
}

std::optional<std::string> HostProcess::nextLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fromHost_, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = read(fromHost_, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;
        pending_.append(chunk, size_t(n));
    }
}

bool HostProcess::waitForLine(const std::string& line, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const auto got = nextLine(int(std::max<int64_t>(left.count(), 0)));
        if (!got) return false;
        if (*got == line) return true;
    }
}

void HostProcess::signal(int number) const { kill(pid_, number); }

std::optional<int> HostProcess::waitForEnd(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            ended_ = true;
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

}  // namespace vlt::test
