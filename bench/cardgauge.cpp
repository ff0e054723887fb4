// Capameter's scan and paint, each as a ratio against a baseline measured in the same run.
#include "files/DeviceRoot.h"
#include "registry/RegistryConfig.h"
#include "runtime/Utf.h"

#include "plugin_api.h"

#include "support/MemoryCanvas.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <sys/statvfs.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr HostRect kHostRect = {0, 0, 240, 294};
constexpr int kCards = 4;
constexpr uint64_t kCardBytes = 64000000;
constexpr uint64_t kFreeBytes = 52000000;
const char16_t* const kRowTexts[kCards] = {u"S1:  12/  64MB", u"S2:  12/  64MB", u"S3:  12/  64MB",
                                           u"S4:  12/  64MB"};

// A private registry and a device root with four card folders on this machine's disk.
struct Environment {
    Environment() {
        dir = std::filesystem::temp_directory_path() / "capameter-bench";
        std::filesystem::create_directories(dir / "root");
        vlt::registry::setStorePath((dir / "registry.reg").string());
        vlt::files::setRootPath((dir / "root").string());
        for (int n = 1; n <= kCards; ++n) {
            const std::filesystem::path card = dir / ("card" + std::to_string(n));
            std::filesystem::create_directories(card);
            cardPaths.push_back(card.string());
            vlt::files::mapCard(u"Storage Card" + std::u16string(n == 1 ? u"" : std::u16string(1, u'0' + n)),
                                card.string());
        }
    }
    ~Environment() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::vector<std::string> cardPaths;
};

Environment& environment() {
    static Environment env;
    return env;
}

struct LoadedGauge {
    LoadedGauge() {
        environment();
        module = LoadLibraryW(vlt::toUtf16(std::string(VLT_BIN_DIR) + "/Capameter.vlt").c_str());
        init = reinterpret_cast<OnInitFn>(GetProcAddress(module, "OnInit"));
        paint = reinterpret_cast<OnPaintFn>(GetProcAddress(module, "OnPaint"));
        timer = reinterpret_cast<OnTimerFn>(GetProcAddress(module, "OnTimer"));
        if (ok()) init(1000);
    }
    ~LoadedGauge() { FreeLibrary(module); }
    bool ok() const { return init && paint && timer; }
    HMODULE module;
    OnInitFn init;
    OnPaintFn paint;
    OnTimerFn timer;
};

LoadedGauge& gauge() {
    static LoadedGauge loaded;
    return loaded;
}

// A timer tick with nothing changed is one ScanCards and no redraw.
void BM_ScanFourCards(benchmark::State& state) {
    LoadedGauge& loaded = gauge();
    if (!loaded.ok()) return state.SkipWithError("Capameter.vlt did not load");
    for (auto _ : state) loaded.timer(nullptr, 1);
}
BENCHMARK(BM_ScanFourCards);

void BM_FourStatvfs(benchmark::State& state) {
    const std::vector<std::string>& paths = environment().cardPaths;
    struct statvfs info;
    for (auto _ : state)
        for (const std::string& path : paths)
            if (statvfs(path.c_str(), &info) != 0) return state.SkipWithError("statvfs failed");
}
BENCHMARK(BM_FourStatvfs);

// Fixed sizes, so the four rows show known texts.
void useFixedCardSizes() {
    vlt::files::setDiskSpaceSource([](const std::string&) {
        return std::optional<vlt::files::DiskSpace>({kFreeBytes, kCardBytes, kFreeBytes});
    });
}

void BM_PaintFourRows(benchmark::State& state) {
    useFixedCardSizes();
    LoadedGauge& loaded = gauge();
    if (!loaded.ok()) return state.SkipWithError("Capameter.vlt did not load");
    loaded.timer(nullptr, 1);
    MemoryCanvas canvas(240, 294);
    for (auto _ : state) loaded.paint(0, canvas.dc, &kHostRect);
    vlt::files::setDiskSpaceSource({});
    if (!canvas.drawnOn()) state.SkipWithError("OnPaint drew nothing");
}
BENCHMARK(BM_PaintFourRows);

void BM_DrawFourTexts(benchmark::State& state) {
    MemoryCanvas canvas(240, 294);
    SetBkMode(canvas.dc, TRANSPARENT);
    SetTextColor(canvas.dc, RGB(255, 255, 255));  // black text would not show on the black canvas
    for (auto _ : state) {
        for (int row = 0; row < kCards; ++row) {
            RECT rect = {66, 252 - 16 * row, 164, 260 - 16 * row};
            DrawTextW(canvas.dc, kRowTexts[row], -1, &rect, DT_LEFT | DT_NOCLIP);
        }
    }
    if (!canvas.drawnOn()) state.SkipWithError("DrawTextW drew nothing");
}
BENCHMARK(BM_DrawFourTexts);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (same run)\n");
    reporter.printRatio("ScanCards, four cards / four statvfs()", "BM_ScanFourCards", "BM_FourStatvfs");
    reporter.printRatio("OnPaint, four rows / DrawTextW of their texts", "BM_PaintFourRows", "BM_DrawFourTexts");
    benchmark::Shutdown();
    return 0;
}
