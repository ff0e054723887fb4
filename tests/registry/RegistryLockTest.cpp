// Every path to one registry file shares one lock, and another program holding that lock
// never freezes this one: a save waits about a second, then keeps its change in memory for
// the next save or the exit.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "support/RegistryFixture.h"

#include "runtime/Utf.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class RegistryLock : public RegistryFixture {
protected:
    // Takes the lock the way another program would: its own open file, flock()ed.
    void holdLock() {
        std::filesystem::create_directories(folder_);
        holder_ = ::open((file_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(holder_, 0);
        ASSERT_EQ(::flock(holder_, LOCK_EX), 0);
    }
    void releaseLock() {
        if (holder_ >= 0) ::close(holder_);
        holder_ = -1;
    }
    void TearDown() override {
        releaseLock();
        RegistryFixture::TearDown();
    }

    static LONG setNumber(const WCHAR* name, DWORD number) {
        return RegSetValueExW(HKEY_CURRENT_USER, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    }
    bool fileHas(const std::string& line) const { return fileText().find(line) != std::string::npos; }

    int holder_ = -1;
};

// Writers through a link and through its target each add their own values at once; none
// may be lost to the other's save. Silence is not asked for: a writer that waits too long for
// the lock says it keeps its values.
TEST_F(RegistryLock, WritersThroughALinkAndItsTargetShareOneLock) {
    constexpr int valuesEach = 60;
    std::filesystem::create_directories(folder_ / "real");
    std::string target = (folder_ / "real" / "registry.reg").string();
    std::filesystem::create_symlink("real/registry.reg", file_);
    std::vector<pid_t> writers;
    for (const std::string& path : {file_, target}) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            vlt::registry::setStorePath(path);
            for (int i = 0; i < valuesEach; ++i) {
                std::u16string name = (path == file_ ? u"link" : u"target") + vlt::toUtf16(std::to_string(i));
                if (setNumber(name.c_str(), DWORD(i)) != ERROR_SUCCESS) ::_exit(1);
            }
            std::exit(0);  // what waited too long for the lock is saved as the process ends
        }
        writers.push_back(pid);
    }
    for (pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::string text = readText(target);
    int lost = 0;
    for (const char* writer : {"link", "target"}) {
        for (int i = 0; i < valuesEach; ++i) lost += text.find("\"" + std::string(writer) + std::to_string(i) + "\"=") == std::string::npos;
    }
    EXPECT_EQ(lost, 0) << text;
}

TEST_F(RegistryLock, AHeldLockDelaysASaveAboutASecondThenTheChangeIsKeptUntilItIsFree) {
    ASSERT_EQ(setNumber(u"Before", 1), ERROR_SUCCESS);
    holdLock();
    ::testing::internal::CaptureStderr();
    Clock::time_point start = Clock::now();
    EXPECT_EQ(setNumber(u"First", 2), ERROR_SUCCESS);
    double firstWait = secondsSince(start);
    start = Clock::now();
    EXPECT_EQ(setNumber(u"Second", 3), ERROR_SUCCESS);
    double secondWait = secondsSince(start);
    std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_GE(firstWait, 0.9);
    EXPECT_LT(firstWait, 2.0);
    EXPECT_LT(secondWait, 0.5) << "a lock known to be held is not waited for again";
    EXPECT_EQ(said, std::string(program_invocation_short_name) + ": registry: another program holds the lock of " + file_ +
                        "; going on with the file as last read, changes are kept until it is free\n");
    DWORD number = 0, size = sizeof number;
    EXPECT_EQ(RegQueryValueExW(HKEY_CURRENT_USER, u"Second", nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(number, 3u);
    EXPECT_FALSE(fileHas("\"First\"")) << "saved while another program held the lock";

    releaseLock();
    EXPECT_EQ(setNumber(u"Third", 4), ERROR_SUCCESS);
    EXPECT_TRUE(fileHas("\"Before\"=dword:00000001\n\"First\"=dword:00000002\n\"Second\"=dword:00000003\n"
                        "\"Third\"=dword:00000004\n"))
        << fileText();
}

// A process that ends while the lock is held, as on SIGTERM in the middle of a wait, tries
// once more at exit; the change reaches the file when the lock is free by then, and is
// reported lost, once, when it is not.
TEST_F(RegistryLock, AChangeKeptWhileLockedIsSavedAtExitOrReportedLost) {
    for (bool freeAtExit : {true, false}) {
        SCOPED_TRACE(freeAtExit ? "lock freed before the exit" : "lock held past the exit");
        std::filesystem::remove_all(folder_);
        holdLock();
        int kept[2], said[2];
        ASSERT_EQ(::pipe(kept), 0);
        ASSERT_EQ(::pipe(said), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(holder_);  // the lock stays with the parent's descriptor alone
            static volatile sig_atomic_t ending = 0;
            struct sigaction action {};
            action.sa_handler = [](int) { ending = 1; };
            ::sigaction(SIGTERM, &action, nullptr);
            ::dup2(said[1], STDERR_FILENO);
            char byte = setNumber(u"Late", 7) == ERROR_SUCCESS && ending ? 'k' : 'x';
            [[maybe_unused]] ssize_t written = ::write(kept[1], &byte, 1);
            std::exit(0);  // the store's last save runs as the process ends
        }
        ::close(kept[1]);
        ::close(said[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(pid, SIGTERM);
        struct pollfd wait {kept[0], POLLIN, 0};
        ASSERT_EQ(::poll(&wait, 1, 2500), 1) << "the save did not end its wait";
        char byte = 0;
        ASSERT_EQ(::read(kept[0], &byte, 1), 1);
        EXPECT_EQ(byte, 'k') << "the change was not kept, or the signal never came during the wait";
        if (freeAtExit) releaseLock();
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        releaseLock();
        std::string messages;
        char buffer[512];
        for (ssize_t got; (got = ::read(said[0], buffer, sizeof buffer)) > 0;) messages.append(buffer, size_t(got));
        ::close(kept[0]);
        ::close(said[0]);
        EXPECT_EQ(fileHas("\"Late\"=dword:00000007"), freeAtExit) << fileText();
        EXPECT_EQ(messages.find("changes kept since are lost") != std::string::npos, !freeAtExit) << messages;
        EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), freeAtExit ? 1 : 2) << messages;
    }
}

}  // namespace
