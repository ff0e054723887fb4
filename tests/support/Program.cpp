#include "support/Program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <utility>

extern char** environ;

namespace vlt::test {
namespace {

using namespace std::chrono;

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& text : texts) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The caller's environment, with the launch's entries in place of those of the same name. On a
// display, the window back-end is left to choose, as a desktop session leaves it.
std::vector<std::string> environmentOf(const Launch& launch) {
    std::vector<std::string> added = launch.environment;
    if (!launch.display.empty()) added.push_back("DISPLAY=" + launch.display);
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string name = nameOf(*entry);
        bool replaced = !launch.display.empty() && name == "SDL_VIDEODRIVER";
        for (const std::string& mine : added) replaced = replaced || nameOf(mine) == name;
        if (!replaced) env.emplace_back(*entry);
    }
    env.insert(env.end(), added.begin(), added.end());
    return env;
}

}  // namespace

Program::Program(const Launch& launch) {
    int input[2], output[2] = {-1, -1};
    if (pipe2(input, O_CLOEXEC) != 0 || (launch.output.empty() && pipe2(output, O_CLOEXEC) != 0)) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    if (launch.output.empty()) posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    else posix_spawn_file_actions_addopen(&actions, 1, launch.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!launch.errors.empty())
        posix_spawn_file_actions_addopen(&actions, 2, launch.errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (!launch.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());
    // A program that ends before reading all it was sent must not end the caller; the program
    // itself keeps the usual SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t piped;
    sigemptyset(&piped);
    sigaddset(&piped, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &piped);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> argv = launch.argv, env = environmentOf(launch);
    std::vector<char*> argp = pointers(argv), envp = pointers(env);
    if (posix_spawnp(&pid_, argv[0].c_str(), &actions, &attributes, argp.data(), envp.data()) != 0) pid_ = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    input_ = input[1];
    if (output[1] >= 0) close(output[1]);
    output_ = output[0];
}

Program::~Program() {
    stop();
    closeInput();
    if (output_ >= 0) close(output_);
}

bool Program::running() { return pid_ > 0 && !waitForEnd(milliseconds(0)); }

void Program::send(const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(input_, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += size_t(n);
    }
}

void Program::closeInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
}

std::optional<std::string> Program::nextLine(milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    for (;;) {
        if (size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        pollfd ready{output_, POLLIN, 0};
        if (left <= 0 || poll(&ready, 1, int(left)) <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = read(output_, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;
        pending_.append(chunk, size_t(n));
    }
}

bool Program::waitForLine(const std::string& line, milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    while (auto got = nextLine(std::max(duration_cast<milliseconds>(deadline - steady_clock::now()), milliseconds(0))))
        if (*got == line) return true;
    return false;
}

std::string Program::restOfOutput() {
    char chunk[4096];
    for (ssize_t n; output_ >= 0 && (n = read(output_, chunk, sizeof chunk)) > 0;) pending_.append(chunk, size_t(n));
    return std::exchange(pending_, {});
}

void Program::signal(int number) const {
    if (pid_ > 0 && !status_) kill(pid_, number);
}

std::optional<int> Program::waitForEnd(milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    while (pid_ > 0 && !status_) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        else if (steady_clock::now() >= deadline) break;
        else std::this_thread::sleep_for(milliseconds(1));
    }
    return status_;
}

int Program::stop() {
    if (pid_ <= 0) return -1;
    signal(SIGTERM);
    if (!waitForEnd(seconds(5))) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = status;
    }
    return exitCodeOf(status_);
}

int exitCodeOf(const std::optional<int>& status) {
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

}  // namespace vlt::test
