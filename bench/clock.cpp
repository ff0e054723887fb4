// Horlan's redraw costs, each as a ratio against a baseline measured in the same run.
#include "dial/DialDrawing.h"
#include "files/DeviceRoot.h"
#include "module/ClockRender.h"
#include "module/EntryPoints.h"
#include "module/ModuleObjects.h"
#include "registry/RegistryConfig.h"
#include "runtime/Utf.h"
#include "system/ClockSource.h"

#include "support/MemoryCanvas.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr HostRect kHostRect = {0, 0, 240, 294};
constexpr int kStripFrames = 60;

struct LoadedClock {
    LoadedClock() {
        module = LoadLibraryW(vlt::toUtf16(std::string(VLT_BIN_DIR) + "/Horlan.vlt").c_str());
        init = reinterpret_cast<OnInitFn>(GetProcAddress(module, "OnInit"));
        paint = reinterpret_cast<OnPaintFn>(GetProcAddress(module, "OnPaint"));
        timer = reinterpret_cast<OnTimerFn>(GetProcAddress(module, "OnTimer"));
    }
    ~LoadedClock() { FreeLibrary(module); }
    bool ok() const { return init && paint && timer; }
    HMODULE module;
    OnInitFn init;
    OnPaintFn paint;
    OnTimerFn timer;
};

// A private registry, and the sample skins as the device root, at 00:00 of virtual time.
struct Environment {
    Environment() {
        dir = std::filesystem::temp_directory_path() / "horlan-bench";
        std::filesystem::create_directories(dir);
        vlt::registry::setStorePath((dir / "registry.reg").string());
        vlt::files::setRootPath(std::string(VLT_BIN_DIR) + "/samples");
        vlt::clock::startVirtual({2026, 1, 4, 1, 0, 0, 0, 0});
    }
    ~Environment() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

Environment& environment() {
    static Environment env;
    return env;
}

LoadedClock& loadedClock() {
    environment();
    static LoadedClock clock;
    static const int initialised = clock.init(1000);
    (void)initialised;
    return clock;
}

void BM_MemcpyClockPixels(benchmark::State& state) {
    std::vector<uint32_t> from(63 * 63, 0x808080), to(63 * 63);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    if (to != from) state.SkipWithError("memcpy copied nothing");
}
BENCHMARK(BM_MemcpyClockPixels);

void BM_OnPaintDefaultClock(benchmark::State& state) {
    LoadedClock& clock = loadedClock();
    if (!clock.ok()) return state.SkipWithError("Horlan.vlt did not load");
    MemoryCanvas canvas(240, 294);
    for (auto _ : state) clock.paint(0, canvas.dc, &kHostRect);
    if (!canvas.drawnOn()) state.SkipWithError("OnPaint drew nothing");
}
BENCHMARK(BM_OnPaintDefaultClock);

void BM_GetLocalTime(benchmark::State& state) {
    environment();
    SYSTEMTIME now;
    for (auto _ : state) {
        GetLocalTime(&now);
        benchmark::DoNotOptimize(now);
    }
}
BENCHMARK(BM_GetLocalTime);

// 00:00 is what the clock counts as drawn from load on, so every tick finds the same minute.
void BM_OnTimerSameMinute(benchmark::State& state) {
    LoadedClock& clock = loadedClock();
    if (!clock.ok()) return state.SkipWithError("Horlan.vlt did not load");
    for (auto _ : state) clock.timer(nullptr, 1);
}
BENCHMARK(BM_OnTimerSameMinute);

// The module's own pre-render, run here with the loaded module's resources.
bool useMinuteStrip() {
    static const bool ready = [] {
        LoadedClock& clock = loadedClock();
        DllMain(reinterpret_cast<HINSTANCE>(clock.module), DLL_PROCESS_ATTACH, nullptr);
        horlan::BuildDialTables(horlan::dialTables);
        horlan::ResetClockSettings(horlan::clockSettings);
        lstrcpyW(horlan::clockSettings.ClockBmp, u"\\minutes60.bmp");
        horlan::clockSettings.AnimeType = 2;
        horlan::LoadDialPicture();
        horlan::glyphSheet.LoadFromResource(horlan::moduleInstance, 103);
        return horlan::dialSurface.description.bmHeight == horlan::dialSurface.description.bmWidth * kStripFrames;
    }();
    return ready;
}

void BM_DrawDial(benchmark::State& state) {
    if (!useMinuteStrip()) return state.SkipWithError("the 60-frame sample strip did not load");
    for (auto _ : state) horlan::DrawDial(horlan::dialSurface.memoryDC, 0, 0, horlan::clockSettings.ColorScale);
}
BENCHMARK(BM_DrawDial);

void BM_PrerenderDialPerFrame(benchmark::State& state) {
    if (!useMinuteStrip()) return state.SkipWithError("the 60-frame sample strip did not load");
    for (auto _ : state) horlan::PrerenderDial();
    state.counters["frames"] = kStripFrames;
}
BENCHMARK(BM_PrerenderDialPerFrame);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (same run)\n");
    reporter.printRatio("OnPaint default clock / memcpy of its pixels", "BM_OnPaintDefaultClock",
                        "BM_MemcpyClockPixels");
    reporter.printRatio("OnTimer same minute / GetLocalTime", "BM_OnTimerSameMinute", "BM_GetLocalTime");
    reporter.printRatio("PrerenderDial per frame / DrawDial", "BM_PrerenderDialPerFrame", "BM_DrawDial",
                        kStripFrames);
    horlan::Release(horlan::dialSurface);
    horlan::glyphSheet.Destroy();
    benchmark::Shutdown();
    return 0;
}
