// Start-up: from starting veltrand-host (headless, the modules of this build) to its first
// frame written as a PNG, against starting the same program only to load the platform library
// and print its help.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kHost = std::string(VLT_BIN_DIR) + "/veltrand-host";

// Runs the host with these arguments, output discarded; returns the seconds it took.
double runHost(std::vector<std::string> args) {
    args.insert(args.begin(), kHost);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, kHost.c_str(), &actions, nullptr, argv.data(), environ) != 0) return 0;
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void HostStartup(benchmark::State& state) {
    fs::path folder = fs::temp_directory_path() / "vlt-bench-startup";
    fs::create_directories(folder);
    std::string frame = (folder / "first.png").string();
    std::string script = (folder / "first.script").string();
    std::ofstream(script) << "snapshot " << frame << "\nquit\n";
    std::vector<std::string> hostArgs = {"--headless", "--time", "2024-05-01T10:08", "--root", (folder / "root").string(),
                                         "--registry", (folder / "registry.reg").string(), "--script", script};
    double host = 0, baseline = 0;
    int runs = 0;
    for (auto _ : state) {
        baseline += runHost({"--help"});
        host += runHost(hostArgs);
        ++runs;
        state.SetIterationTime(host / runs);
    }
    double ratio = host / baseline;
    state.counters["to_first_frame_ms"] = host / runs * 1000;
    state.counters["library_only_ms"] = baseline / runs * 1000;
    state.counters["ratio"] = ratio;
    printf("start-up: %.1f ms to the first frame written, %.1f ms to load the platform library only: %.1f x\n",
           host / runs * 1000, baseline / runs * 1000, ratio);
    fs::remove_all(folder);
}
BENCHMARK(HostStartup)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
