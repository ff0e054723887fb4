// Reading a host script: the time a line takes must not grow with the script's length. Scripts
// of 100k, 200k and 400k lines are taken line by line, from a file and through a pipe, against
// reading the same file's bytes alone. Each run checks that every line came out.
#include "RatioReporter.h"

#include "disk/RegularFile.h"
#include "host/ScriptLines.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::temp_directory_path() / ("vlt-bench-script-" + std::to_string(getpid()));

std::string scriptOf(int64_t lines) {
    const fs::path path = kFolder / (std::to_string(lines) + ".script");
    if (!fs::exists(path)) {
        fs::create_directories(kFolder);
        std::ofstream out(path);
        for (int64_t i = 0; i < lines; ++i) out << "tap " << i % 240 << " " << i % 320 << "\n";
    }
    return path.string();
}

int64_t drain(vlt::host::ScriptLines& lines) {
    int64_t count = 0;
    while (lines.nextLine()) ++count;
    return count;
}

void ScriptBytes(benchmark::State& state) {
    const std::string path = scriptOf(state.range(0));
    for (auto _ : state) {
        std::string why;
        auto text = vlt::disk::readRegularText(path, vlt::disk::kMaxNamedFileBytes, why);
        if (!text || text->empty()) return state.SkipWithError("the script could not be read");
        benchmark::DoNotOptimize(text->data());
    }
}

void ScriptFileLines(benchmark::State& state) {
    const std::string path = scriptOf(state.range(0));
    for (auto _ : state) {
        vlt::host::ScriptLines lines;
        std::string error;
        if (!lines.openFile(path, error) || drain(lines) != state.range(0)) return state.SkipWithError("lines lost");
    }
}

// As standard input arrives: a writer feeds a pipe, the reader takes what is there and its
// whole lines each time the pipe has more.
void ScriptStreamLines(benchmark::State& state) {
    std::string why;
    const auto text = vlt::disk::readRegularText(scriptOf(state.range(0)), vlt::disk::kMaxNamedFileBytes, why);
    if (!text) return state.SkipWithError("the script could not be read");
    for (auto _ : state) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return state.SkipWithError("no pipe");
        std::thread writer([&] {
            for (size_t done = 0; done < text->size();) {
                const ssize_t n = write(ends[1], text->data() + done, text->size() - done);
                if (n <= 0) break;
                done += size_t(n);
            }
            close(ends[1]);
        });
        vlt::host::ScriptLines lines;
        lines.openStream(ends[0]);
        int64_t count = 0;
        while (!lines.finished()) {
            pollfd ready{ends[0], POLLIN, 0};
            poll(&ready, 1, -1);
            lines.readAvailable();
            count += drain(lines);
        }
        writer.join();
        close(ends[0]);
        if (count != state.range(0)) return state.SkipWithError("lines lost");
    }
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(100'000)->Arg(200'000)->Arg(400'000)->Unit(benchmark::kMillisecond); }
BENCHMARK(ScriptBytes)->Apply(Sizes);
BENCHMARK(ScriptFileLines)->Apply(Sizes);
BENCHMARK(ScriptStreamLines)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nLinear reading keeps these near 1 (a quadratic one doubles them at each step):\n");
    for (const char* kind : {"ScriptFileLines", "ScriptStreamLines"}) {
        const std::string name = kind;
        reporter.printRatio((name + " 400k / 4 x 100k").c_str(), name + "/400000", name + "/100000", 4);
        reporter.printRatio((name + " 200k / 2 x 100k").c_str(), name + "/200000", name + "/100000", 2);
    }
    std::printf("\nAgainst reading the bytes alone:\n");
    for (const char* size : {"100000", "400000"}) {
        reporter.printRatio((std::string("ScriptFileLines / ScriptBytes, ") + size + " lines").c_str(),
                            std::string("ScriptFileLines/") + size, std::string("ScriptBytes/") + size);
        reporter.printRatio((std::string("ScriptStreamLines / ScriptBytes, ") + size + " lines").c_str(),
                            std::string("ScriptStreamLines/") + size, std::string("ScriptBytes/") + size);
    }
    std::filesystem::remove_all(kFolder);
    benchmark::Shutdown();
    return 0;
}
