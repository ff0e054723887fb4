// The chooser's folder listing against a bare readdir() and stat() of the same 10,000 bitmaps.
#include "files/DeviceRoot.h"
#include "settings_ui/FileChooserListing.h"

#include <benchmark/benchmark.h>
#include <commctrl.h>
#include <dirent.h>
#include <sys/stat.h>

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

double PlainScanSeconds() {
    std::string path = (folder().host / "Pictures").string();
    auto start = std::chrono::steady_clock::now();
    DIR* dir = opendir(path.c_str());
    int found = 0;
    while (dirent* entry = readdir(dir)) {
        struct stat info;
        if (stat((path + "/" + entry->d_name).c_str(), &info) == 0) ++found;
    }
    closedir(dir);
    benchmark::DoNotOptimize(found);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ListFolderAgainstReaddir(benchmark::State& state) {
    Folder& shared = folder();
    double listing = 0, plain = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        horlan::ListFolder(shared.list, shared.state);
        listing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        plain += PlainScanSeconds();
    }
    state.counters["items"] = double(SendMessageW(shared.list, LVM_GETITEMCOUNT, 0, 0));
    state.counters["listing_over_readdir"] = listing / plain;
}
BENCHMARK(ListFolderAgainstReaddir)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
