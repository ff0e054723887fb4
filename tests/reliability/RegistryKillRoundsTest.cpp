// The host killed at random moments while the clock saves its position, over and over: every
// file left behind holds a position the clock really had, and no temporary file stays.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "registry/RegFileParser.h"
#include "runtime/Utf.h"
#include "support/HostRun.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Each round starts one host and kills it after a random delay.
constexpr int rounds = 300;
constexpr int dragsPerRun = 8;

// Drags between two places whose X + Y is the same, so a position saved half is seen at once.
std::string dragScript() {
    // Every "up" lands on (60, 210) or (100, 170), both summing to 270; a file holding X from one
    // and Y from the other would sum to 230 or 310.
    std::string text = "down 40 200\nup 60 210\n";
    for (int i = 0; i < dragsPerRun; ++i) text += i % 2 ? "down 100 170\nup 60 210\n" : "down 60 210\nup 100 170\n";
    return text;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class KillRounds : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps concurrent runs of this test apart.
        folder_ = fs::temp_directory_path() / ("vlt-kill-rounds-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "root");
        std::ofstream(folder_ / "drags.script") << dragScript();
        std::ofstream(folder_ / "nothing.script") << "echo started\n";
    }
    void TearDown() override { fs::remove_all(folder_); }

    Clock::duration timedRun(const char* scriptName) const {
        auto start = Clock::now();
        auto host = startHost(scriptName);
        const std::optional<int> status = host->waitForEnd(std::chrono::minutes(10));
        // A run counts only if the host started and ended by itself with exit code 0 within ten
        // minutes.
        EXPECT_TRUE(host->pid() > 0 && vlt::test::exitCodeOf(status) == 0) << scriptName << " did not run through";
        return Clock::now() - start;
    }

    // The shortest of three runs: one slowed by a busy machine would draw most kills after its end.
    Clock::duration shortestRun(const char* scriptName) const {
        Clock::duration shortest = timedRun(scriptName);
        // Takes the shortest of three runs, the first plus two more.
        for (int i = 0; i < 2; ++i) shortest = std::min(shortest, timedRun(scriptName));
        return shortest;
    }

    std::unique_ptr<vlt::test::Program> startHost(const char* scriptName = "drags.script") const {
        vlt::test::Launch launch;
        launch.argv = {vlt::test::hostBinary(), "--headless", "--root", (folder_ / "root").string(), "--registry",
                       registryFile(), "--script", (folder_ / scriptName).string()};
        // The host's output is discarded; the test reads only the registry file and the folder.
        launch.output = "/dev/null";
        return std::make_unique<vlt::test::Program>(launch);
    }

    std::string registryFile() const { return (folder_ / "registry.reg").string(); }

    // Counts names beginning "registry.reg.tmp." directly in folder_, beside the registry file the
    // host is given.
    int temporaryFiles() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename().string().starts_with("registry.reg.tmp.")) ++count;
        }
        return count;
    }

    // X + Y of the saved clock, or nullopt when the clock has saved nothing yet.
    std::optional<int> savedSum() const {
        std::string text = readText(registryFile());
        vlt::registry::RegFileParser parser(text);
        auto tree = parser.parse();
        // A file that does not parse fails the test here and gives nullopt, which the rounds then
        // count as torn.
        EXPECT_TRUE(tree) << "line " << parser.error().line << ": " << parser.error().message;
        if (!tree) return std::nullopt;
        auto number = [&](const char16_t* name) -> std::optional<int> {
            auto* value = tree->findValue(u"HKEY_CURRENT_USER\\Software\\Veltrand\\Clock", name);
            if (!value) return std::nullopt;
            std::u16string units;
            // Rebuilds 16-bit units from byte pairs, low byte first, and ignores an odd last byte;
            // the next line cuts at the first NUL before parsing the number.
            for (size_t i = 0; i + 1 < value->data.size(); i += 2) units += char16_t(value->data[i] | value->data[i + 1] << 8);
            return std::stoi(vlt::toUtf8(units.substr(0, units.find(u'\0'))));
        };
        auto x = number(u"X"), y = number(u"Y");
        // Exactly one of X and Y present is the half-save this test looks for.
        EXPECT_EQ(x.has_value(), y.has_value()) << "one of X and Y saved without the other";
        if (!x || !y) return std::nullopt;
        return *x + *y;
    }

    fs::path folder_;
};

TEST_F(KillRounds, NoSettingIsEverHalfSavedAndNoTemporaryFileStays) {
    using std::chrono::microseconds;
    // This first run's time is thrown away so that the device folder set-up does not inflate the
    // measured start-up.
    timedRun("nothing.script");  // the first run sets up the device folder
    auto startup = shortestRun("nothing.script");
    auto fullRun = shortestRun("drags.script");
    // The position a full, unkilled run saves is the only sum every later file may hold.
    std::optional<int> expectedSum = savedSum();
    ASSERT_TRUE(expectedSum) << "the drags saved no position";

    // Kills from half the start-up time to the end of the run.
    std::mt19937 random(20261214);
    // With a 200 ms start-up and a 1,000 ms full run, for example, kills fall between 100,000 and
    // 1,000,000 µs after the start.
    std::uniform_int_distribution<long> delay(std::chrono::duration_cast<microseconds>(startup).count() / 2,
                                              std::chrono::duration_cast<microseconds>(fullRun).count());
    int torn = 0, killedRunning = 0, temporaryAfterKills = 0;
    auto roundsStart = Clock::now();
    for (int round = 0; round < rounds; ++round) {
        auto host = startHost();
        ASSERT_GT(host->pid(), 0);
        std::this_thread::sleep_for(microseconds(delay(random)));
        host->signal(SIGKILL);
        const std::optional<int> status = host->waitForEnd(std::chrono::minutes(1));
        // WIFSIGNALED holds only when SIGKILL arrived before the host ended on its own.
        if (status && WIFSIGNALED(*status)) ++killedRunning;
        // The registry file persists from round to round and already holds expectedSum, so any
        // other sum, a missing position or a file that does not parse counts as torn.
        if (savedSum() != expectedSum) ++torn;
        // Temporary files left by a kill are only counted for the report; what must be zero is the
        // count after the next normal run.
        temporaryAfterKills += temporaryFiles();
    }
    double roundsSeconds = std::chrono::duration<double>(Clock::now() - roundsStart).count();

    // A clean run after the rounds must clear any temporary file the kills left.
    timedRun("drags.script");
    int temporaryAtEnd = temporaryFiles();
    std::printf("[ figures  ] kill rounds: %d (%d killed while running); start %.0f ms, run of %d saves %.0f ms; "
                "rounds took %.1f s\n",
                rounds, killedRunning, std::chrono::duration<double, std::milli>(startup).count(), dragsPerRun + 1,
                std::chrono::duration<double, std::milli>(fullRun).count(), roundsSeconds);
    std::printf("[ figures  ] torn settings: %d; temporary files seen after kills: %d; left after the next save: %d\n",
                torn, temporaryAfterKills, temporaryAtEnd);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(temporaryAtEnd, 0);
    // More than 150 of the 300 kills must land while the host is still running, or the rounds
    // tested little.
    EXPECT_GT(killedRunning, rounds / 2) << "most kills should land while the host runs";
}

}  // namespace
