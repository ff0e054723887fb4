// veltrand-host in its window under Xvfb with the modules of this build, side by side with
// `xclock -update 1` on the same server in the same run: start to first painted frame (three
// starts, median), idle CPU and wake-ups over 60 s, RSS and PSS, how late the displayed minute
// changes after the wall clock's, and the CPU of a 10-second scripted drag of the clock. Each
// figure is printed with its ratio to xclock's and its goal.
#include "support/Program.h"
#include "support/XSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using bench::Clock;

constexpr uint32_t kHostBackground = 0x1E4D6B;  // the host's default background
constexpr uint32_t kXclockForeground = 0x000000;
constexpr int kStarts = 3;
constexpr auto kIdle = seconds(60);
constexpr auto kFrameTimeout = seconds(10);
// The clock's face on a first run, and how far a drag swings it.
constexpr int kClockX = 40, kClockY = 195, kSwing = 30;
constexpr int kDragMoves = 570;  // 57 a second for 10 s

struct Contender {
    std::string title;
    uint32_t paintedColour;
    std::vector<std::string> argv;
};

struct Figures {
    std::optional<double> firstFrame;
    std::optional<double> cpuPerMinute;
    std::optional<double> wakeUpsPerSecond;
    std::optional<bench::Memory> memory;
    std::optional<double> minuteLag;
    std::optional<double> dragCpu;
};

std::optional<double> median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::optional<double> medianFirstFrame(bench::XServer& x, const Contender& who) {
    std::vector<double> times;
    for (int run = 0; run < kStarts; ++run) {
        auto started = Clock::now();
        vlt::test::Program program({.argv = who.argv, .display = x.name()});
        if (auto t = bench::firstFrame(x, who.title, who.paintedColour, started, kFrameTimeout)) times.push_back(*t);
        else return std::nullopt;
    }
    return median(times);
}

std::string dragScript() {
    std::ostringstream script;
    script << "down " << kClockX << " " << kClockY << "\n";
    for (int n = 1; n <= kDragMoves; ++n) {
        int dx = int(std::lround(kSwing * std::sin(n * 0.05)));
        script << "move " << kClockX + dx << " " << kClockY + dx / 2 << "\nadvance 17ms\n";
    }
    script << "up " << kClockX << " " << kClockY << "\necho dragged\n";
    return script.str();
}

// The CPU the host spends on a scripted drag; nothing unless the drag ran to its end and moved
// something on the screen.
std::optional<double> dragCpu(bench::XServer& x, vlt::test::Program& host, Window window) {
    std::vector<uint32_t> before = x.grab(window);
    auto start = bench::usageOf(host.pid());
    host.send(dragScript());
    if (!host.waitForLine("dragged", seconds(60))) return std::nullopt;
    auto end = bench::usageOf(host.pid());
    if (!start || !end || x.grab(window) == before) return std::nullopt;
    return end->cpuSeconds - start->cpuSeconds;
}

// One long run: idle for a minute (with the minute's change watched), then the drag.
Figures idleRun(bench::XServer& x, const Contender& who, bool drag) {
    Figures f;
    auto started = Clock::now();
    vlt::test::Program program({.argv = who.argv, .display = x.name()});
    if (!bench::firstFrame(x, who.title, who.paintedColour, started, kFrameTimeout)) return f;
    Window window = x.findWindow(who.title);
    std::this_thread::sleep_for(seconds(2));  // start-up work done
    auto before = bench::usageOf(program.pid());
    auto idleStart = steady_clock::now();
    f.minuteLag = bench::minuteLag(x, window);
    std::this_thread::sleep_until(idleStart + kIdle);
    auto after = bench::usageOf(program.pid());
    double seconds = duration<double>(steady_clock::now() - idleStart).count();
    if (before && after && program.running()) {
        f.cpuPerMinute = (after->cpuSeconds - before->cpuSeconds) / seconds * 60;
        f.wakeUpsPerSecond = double(after->switches - before->switches) / seconds;
        f.memory = bench::memoryOf(program.pid());
    }
    if (drag) f.dragCpu = dragCpu(x, program, window);
    return f;
}

// A figure, or why there is none; CPU below what /proc can tell apart is said as such.
std::string shown(const std::optional<double>& value, const char* format, double resolution = 0) {
    if (!value) return "not measured";
    if (*value < 0) return "negative (discarded)";
    if (*value < resolution) return "below resolution";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

void row(const char* what, const std::optional<double>& host, const std::optional<double>& xclock, const char* format,
         const std::string& goal, const std::function<bool(double, double)>& met, double resolution = 0) {
    std::string ratio = "-", verdict = "-";
    if (host && xclock && *host >= resolution && *xclock >= resolution && *xclock > 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", *host / *xclock);
        ratio = text;
    }
    if (host && *host >= 0) verdict = met(*host, xclock.value_or(0)) ? "met" : "missed";
    std::printf("%-34s %18s %18s %8s  %-22s %s\n", what, shown(host, format, resolution).c_str(),
                shown(xclock, format, resolution).c_str(), ratio.c_str(), goal.c_str(), verdict.c_str());
}

std::optional<double> rss(const Figures& f) {
    return f.memory ? std::optional<double>(f.memory->rssMegabytes) : std::nullopt;
}
std::optional<double> pss(const Figures& f) {
    return f.memory ? std::optional<double>(f.memory->pssMegabytes) : std::nullopt;
}

void printTable(const Figures& host, const Figures& xclock) {
    std::printf("\n%-34s %18s %18s %8s  %-22s %s\n", "Measure", "veltrand-host", "xclock -update 1", "ratio", "goal",
                "");
    const double cpuResolution = 1e-6;  // schedstat counts nanoseconds
    row("Start to first painted frame, ms", host.firstFrame ? std::optional(*host.firstFrame * 1000) : std::nullopt,
        xclock.firstFrame ? std::optional(*xclock.firstFrame * 1000) : std::nullopt, "%.1f", "<= 2 x xclock",
        [](double h, double x) { return h <= 2 * x; });
    row("Idle CPU, s per minute", host.cpuPerMinute, xclock.cpuPerMinute, "%.4f", "<= xclock",
        [](double h, double x) { return h <= x; }, cpuResolution);
    row("Idle wake-ups per second", host.wakeUpsPerSecond, xclock.wakeUpsPerSecond, "%.2f", "<= xclock",
        [](double h, double x) { return h <= x; });
    row("RSS, MB", rss(host), rss(xclock), "%.1f", "<= 2 x xclock", [](double h, double x) { return h <= 2 * x; });
    row("PSS, MB", pss(host), pss(xclock), "%.1f", "-", [](double, double) { return true; });
    row("Minute shown late by, ms", host.minuteLag ? std::optional(*host.minuteLag * 1000) : std::nullopt,
        xclock.minuteLag ? std::optional(*xclock.minuteLag * 1000) : std::nullopt, "%.1f", "<= 10 ms",
        [](double h, double) { return h <= 10; });
    row("10 s drag of the clock, CPU s", host.dragCpu, std::nullopt, "%.3f", "<= 0.2 s",
        [](double h, double) { return h <= 0.2; }, cpuResolution);
}

bool complete(const Figures& f, bool drag) {
    return f.firstFrame && f.cpuPerMinute && f.wakeUpsPerSecond && f.memory && f.minuteLag && (!drag || f.dragCpu);
}

void WindowModeAgainstXclock(benchmark::State& state) {
    fs::path folder = fs::temp_directory_path() / ("vlt-bench-window-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // The host keeps its window's place under the state folder: not the user's own.
    setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    bench::XServer x;
    if (!x.ok()) {
        state.SkipWithError("cannot start Xvfb");
        return;
    }
    Contender xclock{"xclock", kXclockForeground, {"xclock", "-update", "1"}};
    Contender host{"Veltrand",
                   kHostBackground,
                   {std::string(VLT_BIN_DIR) + "/veltrand-host", "--root", (folder / "root").string(), "--registry",
                    (folder / "registry.reg").string(), "--script", "-"}};
    Figures hostFigures, xclockFigures;
    for (auto _ : state) {
        xclockFigures = idleRun(x, xclock, false);
        xclockFigures.firstFrame = medianFirstFrame(x, xclock);
        hostFigures = idleRun(x, host, true);
        hostFigures.firstFrame = medianFirstFrame(x, host);
    }
    printTable(hostFigures, xclockFigures);
    fs::remove_all(folder);
    if (!complete(hostFigures, true) || !complete(xclockFigures, false))
        state.SkipWithError("a figure could not be measured: see the table");
}
BENCHMARK(WindowModeAgainstXclock)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
