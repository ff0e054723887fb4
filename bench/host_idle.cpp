// The host headless on the real clock for 10 s with the modules of this build: how often its
// loop wakes up and how much CPU it uses. The goal is one wake-up per timer period (the host's
// one-second tick) and well under 0.1 % of a core. Start-up and shutdown are taken out by
// subtracting a run of the same host whose script ends at once.
#include "display/Display.h"
#include "host/Host.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void HostIdle(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "vlt-bench-idle";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "idle.script") << "advance 10s\n";
    std::ofstream(folder / "none.script") << "quit\n";
    constexpr double kSeconds = 10.0;

    struct Cost {
        double cpu;
        uint64_t wakeUps;
    };
    auto runHost = [&](const char* script) {
        vlt::host::HostOptions options;
        options.headless = true;
        options.root = (folder / "root").string();
        options.registry = (folder / "registry.reg").string();
        options.script = (folder / script).string();
        vlt::host::Host host(options, VLT_BIN_DIR);
        uint64_t wakeUpsBefore = vlt::display::backend().wakeUps();
        double cpuBefore = cpuSeconds();
        host.run();
        return Cost{cpuSeconds() - cpuBefore, vlt::display::backend().wakeUps() - wakeUpsBefore};
    };

    for (auto _ : state) {
        Cost baseline = runHost("none.script");
        Cost idle = runHost("idle.script");
        double cpu = idle.cpu - baseline.cpu;
        double wakeUpsPerSecond = double(idle.wakeUps - baseline.wakeUps) / kSeconds;
        double cpuPerMinute = cpu / kSeconds * 60.0;
        double coreShare = cpu / kSeconds;
        state.counters["wakeups_per_s"] = wakeUpsPerSecond;
        state.counters["cpu_s_per_min"] = cpuPerMinute;
        state.counters["core_share_vs_0.1pct_goal"] = coreShare / 0.001;
        printf("host run with 10 s idle: %.3f CPU s; same host ending at once: %.3f CPU s\n", idle.cpu, baseline.cpu);
        printf("idle: %.2f wake-ups/s (%.2f per one-second tick), %.4f CPU s/min (%.4f %% of a core, %.2f x the 0.1 %% goal)\n",
               wakeUpsPerSecond, wakeUpsPerSecond, cpuPerMinute, coreShare * 100, coreShare / 0.001);
    }
    fs::remove_all(folder);
}
BENCHMARK(HostIdle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
