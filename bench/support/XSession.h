// For the window benchmarks and tests: an Xvfb server of their own, what the programs started on
// it (vlt::test::Program) cost the machine (/proc), what their windows show (XGetImage) and input
// (XTEST).
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::system_clock;

// CPU time and context switches of every thread of a process, from /proc.
struct Usage {
    double cpuSeconds = 0;
    uint64_t switches = 0;  // voluntary and involuntary
};
std::optional<Usage> usageOf(pid_t pid);

// Each program's wake-ups until `until`: bursts of context switches, told apart by a sampling
// period without any. One wake-up may switch several times (a tick that waits for its X
// server's reply blocks again within the same millisecond); the burst counts once.
std::vector<uint64_t> wakeUpsUntil(const std::vector<pid_t>& pids, std::chrono::steady_clock::time_point until,
                                   std::chrono::milliseconds period = std::chrono::milliseconds(5));

struct Memory {
    double rssMegabytes = 0;
    double pssMegabytes = 0;
};
std::optional<Memory> memoryOf(pid_t pid);

// An Xvfb server for this run, with one client connection to look at windows.
class XServer {
public:
    explicit XServer(const std::string& screenSize = "1280x1024");
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool ok() const { return display_ != nullptr; }
    const std::string& name() const { return name_; }
    // The look-and-input connection, for what the calls below do not cover.
    Display* connection() const { return display_; }
    // Ends the server, as a crash or a logout would, after closing the own connection.
    void kill();

    // The viewable window with this title, or 0; under a window manager it sits in a frame.
    Window findWindow(const std::string& title);
    // The window's pixels as 0x00RRGGBB; empty when it cannot be read.
    std::vector<uint32_t> grab(Window window);
    // Input as a person's mouse and keyboard make it (XTEST): a left click at a point of the
    // window, and a key pressed and released by its keysym name ("Escape", "Tab").
    bool click(Window window, int x, int y);
    bool pressKey(const std::string& keysymName);

private:
    Window findWindowUnder(Window top, const std::string& title);

    pid_t server_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

// Waits until `program` shows a viewable window titled `title` holding a pixel of `colour`;
// the seconds from `started`, or nothing after `timeout`.
std::optional<double> firstFrame(XServer& x, const std::string& title, uint32_t colour, Clock::time_point started,
                                 std::chrono::milliseconds timeout);

// The moment a program is best started for `settledFrame`: the start of a wall-clock second,
// a few seconds away from the minute's change (the clocks' minute hands then stay put).
Clock::time_point waitForQuietSecond();

// Seconds from `started` to the first grab of the window titled `title` that equals the picture
// it settles on. Clocks that draw seconds never stand still for long, so the settled picture is
// the one shown at the end of a wall-clock second after being unchanged for half of it; nothing
// when there is none before `timeout`.
std::optional<double> settledFrame(XServer& x, const std::string& title, Clock::time_point started,
                                   std::chrono::milliseconds timeout);

// How long after the wall clock's next minute each window changes, in seconds, all watched at
// the same minute; nothing for one that changed before the minute began or not within a second
// after it.
struct Watched {
    XServer* x;
    Window window;
};
std::vector<std::optional<double>> minuteLags(const std::vector<Watched>& windows);

}  // namespace bench
