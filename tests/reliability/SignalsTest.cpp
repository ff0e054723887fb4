// How the host ends on SIGHUP, SIGINT and SIGTERM: the clean way (every module's OnTerm, the
// registry saved) while the loop answers, even in the middle of a long `advance`; at once on a
// second signal or when the loop has not answered within three seconds. The registry file is
// whole in every case.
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
        ending.status = host->waitForEnd(std::chrono::seconds(15));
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

TEST_P(Signals, UnansweredSignalEndsTheHostAfterThreeSeconds) {
    Ending ending = signalHost("tap 20 46\n", 1, {"VLT_PROBE_STALL_MS=20000"});
    figure("once with a module stuck, unanswered", ending);
    EXPECT_TRUE(endedBy(ending.status, GetParam()));
    EXPECT_GT(ending.seconds, 2.5);
    EXPECT_LT(ending.seconds, 6.0);
    expectWholeRegistry(readFile(run.path("registry.reg")));
}

INSTANTIATE_TEST_SUITE_P(Table, Signals, ::testing::Values(SIGHUP, SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace vlt::test
