// How the host ends on SIGHUP, SIGINT and SIGTERM: the clean way (every module's OnTerm, the
// registry saved) while the loop answers, even in the middle of a long `advance` or after the
// process was held still by a busy machine; at once on a second signal, or when the loop spent
// three seconds of CPU or thirty of wall time without answering. The registry file is whole in
// every case.
#include "registry/RegFileParser.h"
#include "support/HostRun.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

namespace vlt::test {
namespace {

using Clock = std::chrono::steady_clock;

struct Ending {
    std::optional<int> status;
    double seconds = 0;  // from the last signal to the end
};

bool endedCleanly(const std::optional<int>& status) { return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0; }
bool endedBy(const std::optional<int>& status, int signal) { return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal; }

// A setting the user had before the host started; every ending must leave it on disk.
const std::string kEarlierSetting = "[HKEY_CURRENT_USER\\Software\\Earlier]\n\"Kept\"=\"yes\"\n";

// A registry file as the store writes it: the header, then whole lines, the earlier setting among them.
void expectWholeRegistry(const std::string& text) {
    ASSERT_FALSE(text.empty()) << "the registry file is empty or gone";
    EXPECT_EQ(text.rfind(registry::regFileHeader, 0), 0u) << text;
    EXPECT_EQ(text.back(), '\n') << text;
    EXPECT_NE(text.find(kEarlierSetting), std::string::npos) << text;
}

class Signals : public ::testing::TestWithParam<int> {
protected:
    // Starts the host, lets it answer once, sends `then`, and signals it `count` times, 200 ms apart.
    Ending signalHost(const std::string& then, int count, const std::vector<std::string>& environment = {}) {
        std::ofstream(run.path("registry.reg")) << registry::regFileHeader << "\n\n" << kEarlierSetting;
        std::unique_ptr<Program> host = run.start("--time 2026-12-13T10:08", environment);
        host->send("echo ready\n");
        EXPECT_TRUE(host->waitForLine("ready"));
        host->send(then);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Clock::time_point sent;
        for (int i = 0; i < count; ++i) {
            if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
            sent = Clock::now();
            host->signal(GetParam());
        }
        Ending ending;
        ending.status = host->waitForEnd(std::chrono::seconds(45));
        ending.seconds = std::chrono::duration<double>(Clock::now() - sent).count();
        return ending;
    }

    bool probeSaw(const std::string& call) const { return readFile(run.path("probe.log")).find(call) != std::string::npos; }
    void figure(const char* what, const Ending& ending) const {
        printf("[ figure ] SIG%s %s: ended %.3f s after the signal\n", sigabbrev_np(GetParam()), what, ending.seconds);
    }

    HostRun run;
};

TEST_P(Signals, IdleHostEndsCleanly) {
    Ending ending = signalHost("", 1);
    figure("while idle, cleanly", ending);
    EXPECT_TRUE(endedCleanly(ending.status));
    EXPECT_TRUE(probeSaw("OnTerm"));
    expectWholeRegistry(readFile(run.path("registry.reg")));
}

TEST_P(Signals, EndsCleanlyBetweenStepsOfALongAdvance) {
    Ending ending = signalHost("advance 999999999h\necho never\n", 1);
    figure("during advance 999999999h, cleanly", ending);
    EXPECT_TRUE(endedCleanly(ending.status));
    EXPECT_LT(ending.seconds, 2.0);
    EXPECT_TRUE(probeSaw("OnTerm"));
    expectWholeRegistry(readFile(run.path("registry.reg")));
}

TEST_P(Signals, SecondSignalEndsAStuckHostAtOnce) {
    Ending ending = signalHost("tap 20 46\n", 2, {"VLT_PROBE_STALL_MS=20000"});
    figure("twice with a module stuck, at once", ending);
    EXPECT_TRUE(endedBy(ending.status, GetParam()));
    EXPECT_LT(ending.seconds, 1.0);
    EXPECT_FALSE(probeSaw("OnTerm"));
    expectWholeRegistry(readFile(run.path("registry.reg")));
}

// The host's CPU time never runs ahead of the wall clock, so three CPU seconds take at least
// three; on a busy machine they may take up to the thirty-second wall bound.
TEST_P(Signals, UnansweredSignalEndsASpinningHostAfterThreeSecondsOfItsCPU) {
    Ending ending = signalHost("tap 20 46\n", 1, {"VLT_PROBE_SPIN=1"});
    figure("once with a module spinning, unanswered", ending);
    EXPECT_TRUE(endedBy(ending.status, GetParam()));
    EXPECT_GT(ending.seconds, 2.9);
    EXPECT_LT(ending.seconds, 31.0);
    EXPECT_FALSE(probeSaw("OnTerm"));
    expectWholeRegistry(readFile(run.path("registry.reg")));
}

INSTANTIATE_TEST_SUITE_P(Table, Signals, ::testing::Values(SIGHUP, SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// Cases that take seconds and do not depend on which signal came, run for SIGTERM alone.
class SignalPatience : public Signals {
protected:
    // Polls the probe log until `call` shows up.
    bool waitForProbe(const std::string& call) const {
        for (auto deadline = Clock::now() + std::chrono::seconds(20); Clock::now() < deadline;
             std::this_thread::sleep_for(std::chrono::milliseconds(10)))
            if (probeSaw(call)) return true;
        return false;
    }
};

// The host's state letter and whether `signal` still waits to be taken, from /proc.
struct ProcessState {
    char state = '?';
    bool pending = false;
};

ProcessState processState(pid_t pid, int signal) {
    ProcessState result;
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    if (size_t close = stat.rfind(')'); close != std::string::npos && close + 2 < stat.size()) result.state = stat[close + 2];
    const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    const unsigned long long bit = 1ull << (signal - 1);
    for (const char* field : {"SigPnd:", "ShdPnd:"})
        if (size_t at = status.find(field); at != std::string::npos)
            result.pending = result.pending || (std::stoull(status.substr(at + strlen(field)), nullptr, 16) & bit);
    return result;
}

// A machine so busy that the host gets no CPU for seconds right after the signal, made
// exact with SIGSTOP: the host has taken the signal while a module sleeps in a call, then stands
// still for longer than three seconds. Once it runs again, its loop answers and ends it cleanly.
TEST_P(SignalPatience, HostHeldStillAfterTheSignalStillEndsCleanly) {
    std::ofstream(run.path("registry.reg")) << registry::regFileHeader << "\n\n" << kEarlierSetting;
    std::unique_ptr<Program> host = run.start("--time 2026-12-13T10:08", {"VLT_PROBE_STALL_MS=4000"});
    host->send("tap 20 46\n");
    ASSERT_TRUE(waitForProbe("OnTapDown"));
    host->signal(GetParam());
    // Taken, and back asleep in the module's call (or, on a very slow machine, already ended): the handler has run.
    for (auto deadline = Clock::now() + std::chrono::seconds(20);; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        ProcessState now = processState(host->pid(), GetParam());
        if (!now.pending && (now.state == 'S' || now.state == 'Z')) break;
        ASSERT_LT(Clock::now(), deadline) << "the host did not take the signal";
    }
    host->signal(SIGSTOP);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    host->signal(SIGCONT);
    std::optional<int> status = host->waitForEnd(std::chrono::seconds(45));
    EXPECT_TRUE(endedCleanly(status));
    EXPECT_TRUE(probeSaw("OnTerm"));
    expectWholeRegistry(readFile(run.path("registry.reg")));
}

// A loop blocked without using the CPU still ends, by the wall clock.
TEST_P(SignalPatience, UnansweredSignalEndsABlockedHostAfterThirtySeconds) {
    Ending ending = signalHost("tap 20 46\n", 1, {"VLT_PROBE_STALL_MS=60000"});
    figure("once with a module blocked, unanswered", ending);
    EXPECT_TRUE(endedBy(ending.status, GetParam()));
    EXPECT_GT(ending.seconds, 29.5);
    EXPECT_LT(ending.seconds, 40.0);
    EXPECT_FALSE(probeSaw("OnTerm"));
    expectWholeRegistry(readFile(run.path("registry.reg")));
}

INSTANTIATE_TEST_SUITE_P(Term, SignalPatience, ::testing::Values(SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace vlt::test
