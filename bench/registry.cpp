// The registry's cost against the least its work needs: a 50 MB file loaded against reading
// its bytes, 40,000 values of one key and a key nested as deep as the device allows, with the
// longest names, each loaded against the same, and one value read through the registry calls
// against the one stat() each read costs, since the store checks its file. Files of chains
// 512 deep, where about two bytes of text make a key, are read at growing sizes: the time
// against reading their bytes, and the peak memory of a load against the file's size, must
// stay in step with the size, up to the sizes whose keys the loader refuses to make.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "RatioReporter.h"
#include "registry/RegFileParser.h"
#include "registry/RegistryConfig.h"
#include "runtime/Utf.h"

namespace {

namespace fs = std::filesystem;

fs::path benchFolder() {
    static fs::path folder = fs::temp_directory_path() / ("vlt-bench-registry-" + std::to_string(::getpid()));
    return folder;
}

std::string smallFile() { return (benchFolder() / "small.reg").string(); }

// Keys of ten values each until the text reaches the size.
std::string manyKeys(size_t bytes) {
    std::string text = "Windows Registry Editor Version 5.00\n";
    for (int key = 0; text.size() < bytes; ++key) {
        text += "\n[HKEY_CURRENT_USER\\Software\\Bench\\Key" + std::to_string(key) + "]\n";
        for (int value = 0; value < 10; ++value) {
            text += "\"Value" + std::to_string(value) + "\"=\"some setting text " + std::to_string(key) + "\"\n";
        }
    }
    return text + "\n[HKEY_CURRENT_USER\\Software\\Bench\\Last]\n\"Value0\"=dword:1\n";
}

// 512 names of 255 characters: the deepest key with the longest path the device accepts.
std::u16string deepestKey() {
    std::u16string path = std::u16string(255, u'k');
    for (int depth = 1; depth < 512; ++depth) path += u"\\" + std::u16string(255, u'k');
    return path;
}

std::string deepKey() {
    return "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\" + vlt::toUtf8(deepestKey()) +
           "]\n\"Value0\"=dword:1\n";
}

std::string manyValues(int count) {
    std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Bench\\Last]\n";
    for (int value = 0; value < count; ++value) text += "\"Value" + std::to_string(value) + "\"=dword:1\n";
    return text;
}

// Two copies, so that each load finds a path the store has not loaded yet.
void writeTwice(const std::string& name, const std::string& text) {
    for (const char* copy : {"a", "b"}) std::ofstream(benchFolder() / (name + copy + ".reg"), std::ios::binary) << text;
}

void readBytes(benchmark::State& state, const std::string& name) {
    std::string file = (benchFolder() / (name + "a.reg")).string();
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes(fs::file_size(file), '\0');
        in.read(bytes.data(), std::streamsize(bytes.size()));
        if (!in) state.SkipWithError("cannot read the file");
        benchmark::DoNotOptimize(bytes.data());
    }
}

void loadThroughStore(benchmark::State& state, const std::string& name, const std::u16string& keyPath = u"Software\\Bench\\Last") {
    bool second = false;
    for (auto _ : state) {
        vlt::registry::setStorePath((benchFolder() / (name + (second ? "b" : "a") + ".reg")).string());
        second = !second;
        HKEY key = nullptr;
        DWORD data = 0, size = sizeof data;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS ||
            RegQueryValueExW(key, u"Value0", nullptr, nullptr, reinterpret_cast<BYTE*>(&data), &size) != ERROR_SUCCESS ||
            data != 1) {
            state.SkipWithError("the loaded registry lacks its last value");
        }
        RegCloseKey(key);
    }
}

constexpr size_t deepChainSizes[] = {size_t(64) << 10, size_t(256) << 10, size_t(1) << 20, size_t(4) << 20};

// Chains of 512 one-letter keys, each under its own first key, until the text reaches the size.
std::string deepChains(size_t bytes) {
    std::string chain;
    for (int depth = 1; depth < 512; ++depth) chain += "\\a";
    std::string text = "Windows Registry Editor Version 5.00\n";
    for (int key = 0; text.size() < bytes; ++key) text += "\n[HKEY_CURRENT_USER\\c" + std::to_string(key) + chain + "]\n";
    return text;
}

std::string deepChainsName(size_t bytes) { return "chains" + std::to_string(bytes); }

std::string readWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

void BM_ReadDeepChains(benchmark::State& state) { readBytes(state, deepChainsName(size_t(state.range(0)))); }

// The load itself: the bytes read and the keys made, or refused once they need more memory than
// the file's size allows.
void BM_LoadDeepChains(benchmark::State& state) {
    std::string file = (benchFolder() / (deepChainsName(size_t(state.range(0))) + "a.reg")).string();
    for (auto _ : state) {
        std::string text = readWhole(file);
        auto tree = vlt::registry::RegFileParser(text).parse();
        benchmark::DoNotOptimize(tree);
    }
}

// A fresh run of this program reads the file, with "load" also loads it, and prints the peak
// of its own resident memory (VmHWM, which unlike the rusage figure owes nothing to the
// process it was started from).
int measureOnce(const std::string& what, const std::string& file) {
    std::string text = readWhole(file);
    if (what == "load") benchmark::DoNotOptimize(vlt::registry::RegFileParser(text).parse());
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) std::printf("%s\n", line.substr(6).c_str());
    }
    return 0;
}

double childPeakBytes(const std::string& what, const std::string& file) {
    std::string command = fs::read_symlink("/proc/self/exe").string() + " --measure-once " + what + " '" + file + "'";
    FILE* child = ::popen(command.c_str(), "r");
    if (!child) return 0;
    double kilobytes = 0;
    if (std::fscanf(child, "%lf", &kilobytes) != 1) kilobytes = 0;
    ::pclose(child);
    return kilobytes * 1024;
}

void printDeepChainMemory() {
    for (size_t size : deepChainSizes) {
        std::string file = (benchFolder() / (deepChainsName(size) + "a.reg")).string();
        double loading = childPeakBytes("load", file) - childPeakBytes("read", file);
        char what[80];
        std::snprintf(what, sizeof what, "Load's added peak memory / file size, chains, %zu KB", size >> 10);
        std::printf("%-52s %8.2f\n", what, loading / double(size));
    }
}

void printDeepChainTimes(RatioReporter& reporter) {
    for (size_t size : deepChainSizes) {
        char what[80];
        std::snprintf(what, sizeof what, "Loading chains, %zu KB / reading its bytes", size >> 10);
        std::string arg = "/" + std::to_string(size);
        reporter.printRatio(what, "BM_LoadDeepChains" + arg, "BM_ReadDeepChains" + arg);
    }
}

void deepChainArgs(benchmark::internal::Benchmark* benchmark) {
    for (size_t size : deepChainSizes) benchmark->Arg(int64_t(size));
}

void BM_Read50MB(benchmark::State& state) { readBytes(state, "large"); }
void BM_Load50MB(benchmark::State& state) { loadThroughStore(state, "large"); }
void BM_Read40000Values(benchmark::State& state) { readBytes(state, "values"); }
void BM_Load40000Values(benchmark::State& state) { loadThroughStore(state, "values"); }

void BM_ReadDeepestKey(benchmark::State& state) { readBytes(state, "deep"); }
void BM_LoadDeepestKey(benchmark::State& state) { loadThroughStore(state, "deep", deepestKey()); }

void BM_Stat(benchmark::State& state) {
    std::string file = smallFile();
    struct stat status;
    for (auto _ : state)
        if (::stat(file.c_str(), &status) != 0) return state.SkipWithError("the registry file is missing");
}

void BM_OpenQueryClose(benchmark::State& state) {
    vlt::registry::setStorePath(smallFile());
    for (auto _ : state) {
        HKEY key = nullptr;
        WCHAR text[260];
        DWORD size = 519;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Memslot", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS ||
            RegQueryValueExW(key, u"Adjust_X", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS) {
            state.SkipWithError("the value cannot be read");
        }
        RegCloseKey(key);
        if (std::u16string(text) != u"-20") return state.SkipWithError("the value read is not the one written");
    }
}

BENCHMARK(BM_Read50MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load50MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read40000Values)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load40000Values)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDeepestKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDeepestKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDeepChains)->Apply(deepChainArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDeepChains)->Apply(deepChainArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stat);
BENCHMARK(BM_OpenQueryClose);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--measure-once") return measureOnce(argv[2], argv[3]);
    fs::create_directories(benchFolder());
    writeTwice("large", manyKeys(50u << 20));
    writeTwice("values", manyValues(40000));
    writeTwice("deep", deepKey());
    for (size_t size : deepChainSizes) writeTwice(deepChainsName(size), deepChains(size));
    vlt::registry::setStorePath(smallFile());
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Memslot", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                    nullptr);
    RegSetValueExW(key, u"Adjust_X", 0, REG_SZ, reinterpret_cast<const BYTE*>(u"-20"), 8);
    RegCloseKey(key);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio("Loading a 50 MB file / reading its bytes", "BM_Load50MB", "BM_Read50MB");
    reporter.printRatio("Loading 40,000 values of one key / reading its bytes", "BM_Load40000Values",
                        "BM_Read40000Values");
    reporter.printRatio("Loading a key 512 deep, names of 255 / reading its bytes", "BM_LoadDeepestKey",
                        "BM_ReadDeepestKey");
    reporter.printRatio("Open+query+close of one value / one stat()", "BM_OpenQueryClose", "BM_Stat");
    printDeepChainTimes(reporter);
    printDeepChainMemory();
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("%-52s %8.0f MB\n", "Peak memory of the run", double(usage.ru_maxrss) / 1024);
    fs::remove_all(benchFolder());
    return 0;
}
