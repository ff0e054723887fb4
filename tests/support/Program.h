// A program started beside a test or a benchmark, the host above all: headless or on an X
// display, its standard input a pipe the caller writes, its standard output a pipe the caller
// reads (or a file).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vlt::test {

struct Launch {
    std::vector<std::string> argv;          // argv[0] is looked up on PATH unless it holds a '/'
    std::string display;                    // an X display for its windows; empty: the caller's
    std::string folder;                     // its working folder; empty: the caller's
    std::vector<std::string> environment;   // NAME=VALUE entries over the caller's
    std::string output;                     // a file for standard output; empty: a pipe to read
    std::string errors = "/dev/null";       // a file standard error is added to; empty: the caller's
};

class Program {
public:
    explicit Program(const Launch& launch);
    // Ends it as `stop` does when it still runs.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    void send(const std::string& text);
    void closeInput();
    // The next line of standard output; null at its end or after the timeout.
    std::optional<std::string> nextLine(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Reads standard output until this line comes; false at its end or after the timeout.
    bool waitForLine(const std::string& line, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Standard output until its end.
    std::string restOfOutput();
    void signal(int number) const;
    // The wait status once it has ended; null when it still runs after the timeout.
    std::optional<int> waitForEnd(std::chrono::milliseconds timeout);
    // SIGTERM, then its exit code; -1 when it had to be killed or ended by a signal.
    int stop();

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    std::optional<int> status_;
};

// The exit code a wait status says, -1 for none or a signal.
int exitCodeOf(const std::optional<int>& status);

}  // namespace vlt::test
