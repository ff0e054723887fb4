// veltrand-host in its window under Xvfb with the modules of this build, side by side with
// `xclock` and `xclock -update 1` in the same run, each program on an Xvfb server of its own:
// start to the first frame showing the settled picture (three starts each, median), idle CPU and
// wake-ups a minute (the host with no storage card and with one), RSS and PSS, how late the
// displayed minute changes after the wall clock's, and the CPU of a 10-second scripted drag of the
// clock. Each figure is printed with its ratios to the two xclocks' and its goal.
//
// --idle_seconds=N sets how long the programs are watched idle (default 120: whole minutes give
// whole counts of once-a-minute wake-ups; a quick look can use less).
#include "support/Program.h"
#include "support/XSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using bench::Clock;

constexpr int kStarts = 3;
constexpr auto kFrameTimeout = seconds(10);
constexpr auto kStartUpWork = seconds(2);
// The clock's face on a first run, and how far a drag swings it.
constexpr int kClockX = 40, kClockY = 195, kSwing = 30;
constexpr int kDragMoves = 570;  // 57 a second for 10 s

seconds idleTime{120};

struct Contender {
    std::string title;
    std::vector<std::string> argv;
};

struct Figures {
    std::optional<double> settledFrame;
    std::optional<double> cpuPerMinute;
    std::optional<double> wakeUpsPerMinute;
    std::optional<bench::Memory> memory;
    std::optional<double> minuteLag;
    std::optional<double> dragCpu;
};

// A contender started on its own server and shown its settled picture.
struct Running {
    std::unique_ptr<bench::XServer> x = std::make_unique<bench::XServer>();
    std::unique_ptr<vlt::test::Program> program;
    Window window = 0;
    std::optional<bench::Usage> before;
};

std::optional<double> median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One start on a fresh server, at the start of a wall-clock second.
std::optional<double> settledFrameOnce(const Contender& who) {
    bench::XServer x;
    if (!x.ok()) return std::nullopt;
    bench::waitForQuietSecond();
    auto started = Clock::now();
    vlt::test::Program program({.argv = who.argv, .display = x.name()});
    return bench::settledFrame(x, who.title, started, kFrameTimeout);
}

// The starts of the contenders take turns, so a busy moment of the machine falls on all alike.
std::vector<std::optional<double>> medianSettledFrames(const std::vector<Contender>& contenders) {
    std::vector<std::vector<double>> times(contenders.size());
    for (int run = 0; run < kStarts; ++run)
        for (size_t i = 0; i < contenders.size(); ++i)
            if (auto t = settledFrameOnce(contenders[i])) times[i].push_back(*t);
    std::vector<std::optional<double>> medians;
    for (const auto& t : times) medians.push_back(t.size() == size_t(kStarts) ? median(t) : std::nullopt);
    return medians;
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
std::optional<double> dragCpu(Running& host) {
    std::vector<uint32_t> before = host.x->grab(host.window);
    auto start = bench::usageOf(host.program->pid());
    host.program->send(dragScript());
    if (!host.program->waitForLine("dragged", seconds(60))) return std::nullopt;
    auto end = bench::usageOf(host.program->pid());
    if (!start || !end || host.x->grab(host.window) == before) return std::nullopt;
    return end->cpuSeconds - start->cpuSeconds;
}

std::unique_ptr<Running> start(const Contender& who) {
    auto running = std::make_unique<Running>();
    if (!running->x->ok()) return nullptr;
    auto started = Clock::now();
    running->program = std::make_unique<vlt::test::Program>(vlt::test::Launch{.argv = who.argv, .display = running->x->name()});
    if (!bench::settledFrame(*running->x, who.title, started, kFrameTimeout)) return nullptr;
    running->window = running->x->findWindow(who.title);
    return running;
}

// A window of whole minutes, begun half-way through one, holds exactly one minute's change per
// minute, so a program woken once a minute counts exactly one a minute.
void waitForHalfMinute() {
    auto half = time_point_cast<minutes>(Clock::now()) + seconds(30);
    std::this_thread::sleep_until(half > Clock::now() ? half : half + minutes(1));
}

// All contenders idle side by side, each on its own server: the same minutes for all. The minute's
// change is watched on the first and the third (the host and xclock -update 1).
std::vector<Figures> idleSideBySide(const std::vector<Contender>& contenders) {
    std::vector<Figures> figures(contenders.size());
    std::vector<std::unique_ptr<Running>> running;
    for (const Contender& who : contenders) running.push_back(start(who));
    if (std::count(running.begin(), running.end(), nullptr) > 0) return figures;
    std::this_thread::sleep_for(kStartUpWork);
    waitForHalfMinute();
    for (auto& r : running) r->before = bench::usageOf(r->program->pid());
    auto idleStart = steady_clock::now();
    std::vector<pid_t> pids;
    for (auto& r : running) pids.push_back(r->program->pid());
    std::vector<uint64_t> wakeUps;
    std::thread counting([&] { wakeUps = bench::wakeUpsUntil(pids, idleStart + idleTime); });
    auto lags = bench::minuteLags({{running[0]->x.get(), running[0]->window}, {running[2]->x.get(), running[2]->window}});
    figures[0].minuteLag = lags[0];
    figures[2].minuteLag = lags[1];
    counting.join();
    double minutes = duration<double>(steady_clock::now() - idleStart).count() / 60;
    for (size_t i = 0; i < running.size(); ++i) {
        auto after = bench::usageOf(running[i]->program->pid());
        if (!running[i]->before || !after || !running[i]->program->running()) continue;
        figures[i].cpuPerMinute = (after->cpuSeconds - running[i]->before->cpuSeconds) / minutes;
        figures[i].wakeUpsPerMinute = double(wakeUps[i]) / minutes;
        figures[i].memory = bench::memoryOf(running[i]->program->pid());
    }
    figures[0].dragCpu = dragCpu(*running[0]);
    return figures;
}

// A figure, or why there is none; CPU below what /proc can tell apart is said as such.
std::string shown(const std::optional<double>& value, const char* format, double resolution) {
    if (!value) return "not measured";
    if (*value < 0) return "negative (discarded)";
    if (*value < resolution) return "below resolution";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

std::string ratio(const std::optional<double>& ours, const std::optional<double>& theirs, double resolution) {
    if (!ours || !theirs || *ours < resolution || *theirs < resolution || *theirs <= 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", *ours / *theirs);
    return text;
}

struct Row {
    const char* what;
    std::optional<double> host, xclock, xclockEachSecond;
    const char* format;
    std::string goal;
    // The host's figure, then plain xclock's and xclock -update 1's (0 when not measured); none
    // for a figure shown without a goal.
    std::function<bool(double, double, double)> met;
    double resolution = 0;
};

void print(const Row& r) {
    std::string verdict = "-";
    if (r.host && *r.host >= 0 && r.met)
        verdict = r.met(*r.host, r.xclock.value_or(0), r.xclockEachSecond.value_or(0)) ? "met" : "missed";
    std::printf("%-40s %14s %14s %6s %17s %6s  %-30s %s\n", r.what, shown(r.host, r.format, r.resolution).c_str(),
                shown(r.xclock, r.format, r.resolution).c_str(), ratio(r.host, r.xclock, r.resolution).c_str(),
                shown(r.xclockEachSecond, r.format, r.resolution).c_str(),
                ratio(r.host, r.xclockEachSecond, r.resolution).c_str(), r.goal.c_str(), verdict.c_str());
}

std::optional<double> inMilliseconds(const std::optional<double>& seconds) {
    return seconds ? std::optional(*seconds * 1000) : std::nullopt;
}
std::optional<double> rss(const Figures& f) { return f.memory ? std::optional(f.memory->rssMegabytes) : std::nullopt; }
std::optional<double> pss(const Figures& f) { return f.memory ? std::optional(f.memory->pssMegabytes) : std::nullopt; }

// `figures`: the host with no card, plain xclock, xclock -update 1, the host with a card.
void printTable(const std::vector<Figures>& f) {
    const Figures &host = f[0], &xclock = f[1], &eachSecond = f[2], &carded = f[3];
    const double cpuResolution = 1e-6;  // schedstat counts nanoseconds
    std::printf("\nIdle figures over %lld s; the host with no card unless said.\n", (long long)idleTime.count());
    std::printf("%-40s %14s %14s %6s %17s %6s  %-30s %s\n", "Measure", "veltrand-host", "xclock", "ratio",
                "xclock -update 1", "ratio", "goal", "");
    std::vector<Row> rows{
        {"First settled frame, ms (median of 3)", inMilliseconds(host.settledFrame), inMilliseconds(xclock.settledFrame),
         inMilliseconds(eachSecond.settledFrame), "%.1f", "<= 1.5 x xclock -update 1",
         [](double h, double, double u) { return h <= 1.5 * u; }},
        {"Idle wake-ups a minute, no card", host.wakeUpsPerMinute, xclock.wakeUpsPerMinute, eachSecond.wakeUpsPerMinute,
         "%.2f", "<= 1.05, within 5 % of xclock", [](double h, double x, double) { return h <= 1.05 && h <= 1.05 * x; }},
        {"Idle wake-ups a minute, one card", carded.wakeUpsPerMinute, xclock.wakeUpsPerMinute,
         eachSecond.wakeUpsPerMinute, "%.2f", "<= xclock -update 1", [](double h, double, double u) { return h <= u; }},
        {"Idle CPU, s a minute, no card", host.cpuPerMinute, xclock.cpuPerMinute, eachSecond.cpuPerMinute, "%.4f",
         "<= xclock -update 1", [](double h, double, double u) { return h <= u; }, cpuResolution},
        {"Idle CPU, s a minute, one card", carded.cpuPerMinute, xclock.cpuPerMinute, eachSecond.cpuPerMinute, "%.4f",
         "<= xclock -update 1", [](double h, double, double u) { return h <= u; }, cpuResolution},
        {"RSS, MB", rss(host), rss(xclock), rss(eachSecond), "%.1f", "<= 2 x xclock -update 1",
         [](double h, double, double u) { return h <= 2 * u; }},
        {"PSS, MB", pss(host), pss(xclock), pss(eachSecond), "%.1f", "-", nullptr},
        {"Minute shown late by, ms", inMilliseconds(host.minuteLag), std::nullopt, inMilliseconds(eachSecond.minuteLag),
         "%.1f", "<= 10 ms", [](double h, double, double) { return h <= 10; }},
        {"10 s drag of the clock, CPU s", host.dragCpu, std::nullopt, std::nullopt, "%.3f", "<= 0.2 s",
         [](double h, double, double) { return h <= 0.2; }, cpuResolution},
    };
    for (const Row& r : rows) print(r);
}

bool idleComplete(const Figures& f) { return f.cpuPerMinute && f.wakeUpsPerMinute && f.memory; }

bool complete(const std::vector<Figures>& f) {
    return std::all_of(f.begin(), f.end(), idleComplete) && f[0].settledFrame && f[1].settledFrame &&
           f[2].settledFrame && f[0].minuteLag && f[2].minuteLag && f[0].dragCpu;
}

std::vector<std::string> hostArgv(const fs::path& device) {
    return {std::string(VLT_BIN_DIR) + "/veltrand-host", "--root", (device / "root").string(), "--registry",
            (device / "registry.reg").string(), "--script", "-"};
}

void WindowModeAgainstXclock(benchmark::State& state) {
    fs::path folder = fs::temp_directory_path() / ("vlt-bench-window-" + std::to_string(getpid()));
    fs::create_directories(folder / "card");
    // The host keeps its window's place under the state folder: not the user's own.
    setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    Contender host{"Veltrand", hostArgv(folder / "plain")};
    Contender carded{"Veltrand", hostArgv(folder / "carded")};
    carded.argv.insert(carded.argv.end(), {"--card", "Storage Card=" + (folder / "card").string()});
    std::vector<Contender> contenders{host, {"xclock", {"xclock"}}, {"xclock", {"xclock", "-update", "1"}}, carded};
    std::vector<Figures> figures;
    for (auto _ : state) {
        // The idle run comes first: a host's first start sets up its device folder.
        figures = idleSideBySide(contenders);
        auto frames = medianSettledFrames({contenders[0], contenders[1], contenders[2]});
        for (size_t i = 0; i < frames.size(); ++i) figures[i].settledFrame = frames[i];
    }
    printTable(figures);
    fs::remove_all(folder);
    if (!complete(figures)) state.SkipWithError("a figure could not be measured: see the table");
}
BENCHMARK(WindowModeAgainstXclock)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Takes --idle_seconds=N out of the arguments; false when it is given without a positive number.
bool takeIdleOption(int& argc, char** argv) {
    constexpr const char kOption[] = "--idle_seconds=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, sizeof kOption - 1) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        long value = std::strtol(argv[i] + sizeof kOption - 1, nullptr, 10);
        if (value <= 0) return false;
        idleTime = seconds(value);
    }
    argc = kept;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!takeIdleOption(argc, argv)) {
        std::fprintf(stderr, "--idle_seconds takes a positive number of seconds\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
