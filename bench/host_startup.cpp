// Start-up: from starting veltrand-host (headless, the modules of this build) to its first
// frame written as a PNG, against starting the same program only to print its help. Each run
// must end with status 0, and each host run must have written its frame.
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kHost = std::string(VLT_BIN_DIR) + "/veltrand-host";
constexpr int kRuns = 20;

// Runs the host with these arguments, output discarded; the seconds it took, or nothing when
// it could not start or did not end with status 0.
std::optional<double> runHost(std::vector<std::string> args) {
    args.insert(args.begin(), kHost);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, kHost.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return seconds;
}

void HostHelp(benchmark::State& state) {
    for (auto _ : state) {
        auto seconds = runHost({"--help"});
        if (!seconds) return state.SkipWithError("veltrand-host --help failed");
        state.SetIterationTime(*seconds);
    }
}
BENCHMARK(HostHelp)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

void HostFirstFrame(benchmark::State& state) {
    fs::path folder = fs::temp_directory_path() / ("vlt-bench-startup-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::path frame = folder / "first.png";
    std::string script = (folder / "first.script").string();
    std::ofstream(script) << "snapshot " << frame.string() << "\nquit\n";
    std::vector<std::string> args = {"--headless", "--time", "2024-05-01T10:08", "--root", (folder / "root").string(),
                                     "--registry", (folder / "registry.reg").string(), "--script", script};
    for (auto _ : state) {
        fs::remove(frame);
        auto seconds = runHost(args);
        if (!seconds || !fs::exists(frame) || fs::file_size(frame) == 0) {
            state.SkipWithError("the host did not write its first frame");
            break;
        }
        state.SetIterationTime(*seconds);
    }
    fs::remove_all(folder);
}
BENCHMARK(HostFirstFrame)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string suffix = "/iterations:" + std::to_string(kRuns) + "/manual_time";
    reporter.printRatio("first frame written / --help", "HostFirstFrame" + suffix, "HostHelp" + suffix);
    benchmark::Shutdown();
}
