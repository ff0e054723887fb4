// The registry's cost against the least its work needs: a 50 MB file loaded against reading
// its bytes, 40,000 values of one key and a key nested as deep as the device allows, with the
// longest names, each loaded against the same, and one value read through the registry calls
// against the one stat() each read costs, since the store checks its file.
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
BENCHMARK(BM_Stat);
BENCHMARK(BM_OpenQueryClose);

}  // namespace

int main(int argc, char** argv) {
    fs::create_directories(benchFolder());
    writeTwice("large", manyKeys(50u << 20));
    writeTwice("values", manyValues(40000));
    writeTwice("deep", deepKey());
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
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("%-52s %8.0f MB\n", "Peak memory of the run", double(usage.ru_maxrss) / 1024);
    fs::remove_all(benchFolder());
    return 0;
}
