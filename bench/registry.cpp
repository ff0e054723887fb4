// One value read through the registry calls against the one stat() that each read costs at
// least, since the store checks its file for changes.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "registry/RegistryConfig.h"

namespace {

std::string registryFile() {
    static std::string file = (std::filesystem::temp_directory_path() /
                               ("vlt-bench-registry-" + std::to_string(::getpid()) + ".reg")).string();
    return file;
}

double secondsPerCall(benchmark::State& state, std::chrono::steady_clock::duration total) {
    return std::chrono::duration<double>(total).count() / double(state.iterations());
}

double statSeconds = 0;
double querySeconds = 0;

void BM_Stat(benchmark::State& state) {
    std::string file = registryFile();
    struct stat status;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        if (::stat(file.c_str(), &status) != 0) return state.SkipWithError("the registry file is missing");
    statSeconds = secondsPerCall(state, std::chrono::steady_clock::now() - start);
}

void BM_OpenQueryClose(benchmark::State& state) {
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        HKEY key = nullptr;
        WCHAR text[260];
        DWORD size = 519;
        RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Memslot", 0, KEY_QUERY_VALUE, &key);
        LONG read = RegQueryValueExW(key, u"Adjust_X", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
        RegCloseKey(key);
        if (read != ERROR_SUCCESS || std::u16string(text) != u"-20") return state.SkipWithError("the value was not read");
    }
    querySeconds = secondsPerCall(state, std::chrono::steady_clock::now() - start);
    if (statSeconds > 0) state.counters["x_stat"] = querySeconds / statSeconds;
}

BENCHMARK(BM_Stat);
BENCHMARK(BM_OpenQueryClose);

}  // namespace

int main(int argc, char** argv) {
    vlt::registry::setStorePath(registryFile());
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Veltrand\\Memslot", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                    nullptr);
    RegSetValueExW(key, u"Adjust_X", 0, REG_SZ, reinterpret_cast<const BYTE*>(u"-20"), 8);
    RegCloseKey(key);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("open+query+close of one value costs %.2f stat() calls\n", querySeconds / statSeconds);
    std::filesystem::remove(registryFile());
    std::filesystem::remove(registryFile() + ".lock");
    return 0;
}
