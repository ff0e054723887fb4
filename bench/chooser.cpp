// The chooser's folder listing against a bare readdir() and stat() of the same 10,000 bitmaps.
#include "RatioReporter.h"
#include "files/DeviceRoot.h"
#include "settings_ui/FileChooserListing.h"

#include <benchmark/benchmark.h>
#include <commctrl.h>
#include <dirent.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int entryCount = 10000;

struct Folder {
    std::filesystem::path host;
    HWND list = nullptr;
    horlan::FileChooserState state;

    Folder() {
        host = std::filesystem::temp_directory_path() / ("bench-chooser-" + std::to_string(getpid()));
        std::filesystem::create_directories(host / "Pictures");
        for (int n = 0; n < entryCount; ++n)
            std::ofstream(host / "Pictures" / ("frame" + std::to_string(n) + ".bmp")) << "BM";
        vlt::files::setRootPath(host.string());
        lstrcpyW(state.CurrentFolder, u"\\Pictures\\");
        list = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_POPUP | LVS_LIST | LVS_SORTASCENDING, 0, 0, 240, 200,
                               nullptr, nullptr, nullptr, nullptr);
    }
    ~Folder() {
        DestroyWindow(list);
        std::filesystem::remove_all(host);
    }
};

Folder& folder() {
    static Folder shared;
    return shared;
}

// A bare readdir() and stat() of the folder; the files it found.
int plainScan(const std::string& path) {
    DIR* dir = opendir(path.c_str());
    if (!dir) return 0;
    int found = 0;
    while (dirent* entry = readdir(dir)) {
        struct stat info;
        if (entry->d_name[0] != '.' && stat((path + "/" + entry->d_name).c_str(), &info) == 0) ++found;
    }
    closedir(dir);
    return found;
}

template <typename Work>
double secondsOf(Work work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Readdir(benchmark::State& state) {
    std::string path = (folder().host / "Pictures").string();
    for (auto _ : state) {
        int found = 0;
        state.SetIterationTime(secondsOf([&] { found = plainScan(path); }));
        if (found != entryCount) return state.SkipWithError("readdir did not find every bitmap");
    }
}
BENCHMARK(Readdir)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void ListFolder(benchmark::State& state) {
    Folder& shared = folder();
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([&] { horlan::ListFolder(shared.list, shared.state); }));
        if (SendMessageW(shared.list, LVM_GETITEMCOUNT, 0, 0) != entryCount)
            return state.SkipWithError("the listing does not hold every bitmap");
    }
}
BENCHMARK(ListFolder)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("chooser listing / readdir and stat", "ListFolder/iterations:3/manual_time",
                        "Readdir/iterations:3/manual_time");
    benchmark::Shutdown();
}
