#include "host/HostRun.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

// The host waits on standard input for commands; a SIGTERM or SIGINT still ends it cleanly.
TEST(HostSignals, TermAndIntEndTheHostCleanly) {
    for (int signal : {SIGTERM, SIGINT}) {
        vlt::test::HostRun host;
        std::string log = host.path("probe.log");
        setenv("VLT_PROBE_LOG", log.c_str(), 1);
        int toHost[2], fromHost[2];
        ASSERT_EQ(pipe(toHost), 0);
        ASSERT_EQ(pipe(fromHost), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toHost[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromHost[1], 1);
        std::string root = host.path("root"), registry = host.path("reg.reg"), probe = vlt::test::probeModule();
        std::string binary = vlt::test::hostBinary();
        std::vector<char*> argv = {binary.data(), const_cast<char*>("--headless"), const_cast<char*>("--script"),
                                   const_cast<char*>("-"), const_cast<char*>("--root"), root.data(),
                                   const_cast<char*>("--registry"), registry.data(), const_cast<char*>("--plugin"),
                                   probe.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
        close(toHost[0]);
        close(fromHost[1]);
        // Wait until the host has answered, so it runs its loop when the signal comes.
        ASSERT_EQ(write(toHost[1], "echo ready\n", 11), 11);
        char answer[6] = {};
        ASSERT_EQ(read(fromHost[0], answer, 5), 5);
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        close(toHost[1]);
        close(fromHost[0]);
        posix_spawn_file_actions_destroy(&actions);
        unsetenv("VLT_PROBE_LOG");
        EXPECT_TRUE(WIFEXITED(status)) << signal;
        EXPECT_EQ(WEXITSTATUS(status), 0) << signal;
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("OnTerm"), std::string::npos) << signal;
    }
}

}  // namespace
