// GDI speed against memcpy of the same bytes, measured in the same run so a noisy machine
// shows in both: a cosmetic diagonal, a 63 x 63 FillRect and a 63 x 63 24-bit DIB blitted onto
// a 32-bit window buffer.
#include "gdi/GdiFactory.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 63;
constexpr int kScreen = 240;

struct Screen {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kScreen) * kScreen, 0xFFFFFF);
    HDC dc = vlt::gdi::createTargetDC({pixels.data(), kScreen, kScreen, kScreen * 4}, {0, 0},
                                      {0, 0, kScreen, kScreen});
    ~Screen() { vlt::gdi::destroyTargetDC(dc); }
    bool drawnAt(int x, int y) const { return pixels[size_t(y) * kScreen + size_t(x)] != 0xFFFFFF; }
};

void memcpyOf(benchmark::State& state, size_t bytes) {
    std::vector<uint8_t> from(bytes, 1);
    std::vector<uint8_t> to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    if (to != from) state.SkipWithError("memcpy copied nothing");
}

void DiagonalMemcpy(benchmark::State& state) { memcpyOf(state, 100 * 4); }

void DiagonalPolyline(benchmark::State& state) {
    Screen screen;
    POINT line[2] = {{10, 10}, {110, 110}};
    for (auto _ : state) Polyline(screen.dc, line, 2);
    if (!screen.drawnAt(50, 50)) state.SkipWithError("the line was not drawn");
}

void FillMemcpy(benchmark::State& state) { memcpyOf(state, size_t(kSide) * kSide * 4); }

void FillRect63(benchmark::State& state) {
    Screen screen;
    HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
    RECT rect{5, 5, 5 + kSide, 5 + kSide};
    for (auto _ : state) FillRect(screen.dc, &rect, brush);
    DeleteObject(brush);
    if (!screen.drawnAt(5, 5)) state.SkipWithError("the rectangle was not filled");
}

void BlitMemcpy(benchmark::State& state) { memcpyOf(state, size_t(kSide) * kSide * 4); }

void BlitDib24(benchmark::State& state) {
    Screen screen;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, kSide, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, dib);
    for (auto _ : state) BitBlt(screen.dc, 7, 7, kSide, kSide, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(dib);
    if (!screen.drawnAt(7, 7)) state.SkipWithError("the picture was not copied");
}

BENCHMARK(DiagonalMemcpy);
BENCHMARK(DiagonalPolyline);
BENCHMARK(FillMemcpy);
BENCHMARK(FillRect63);
BENCHMARK(BlitMemcpy);
BENCHMARK(BlitDib24);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios against a memcpy of the same bytes (same run)\n");
    reporter.printRatio("Cosmetic diagonal Polyline", "DiagonalPolyline", "DiagonalMemcpy");
    reporter.printRatio("FillRect 63x63", "FillRect63", "FillMemcpy");
    reporter.printRatio("BitBlt 24-bit DIB to 32-bit, 63x63", "BlitDib24", "BlitMemcpy");
    benchmark::Shutdown();
    return 0;
}
