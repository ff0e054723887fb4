// Sorted insertion into a list view against std::sort of the same names, and a full repaint of
// a 240 x 268 dialog against a memcpy of its pixels.
#include "controls/ListViewModel.h"
#include "controls/TextCompare.h"
#include "user/Desktop.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::u16string> names(int count) {
    std::mt19937 random(7);
    std::vector<std::u16string> result;
    for (int i = 0; i < count; ++i) {
        std::string text = "file" + std::to_string(random() % 1000000) + ".bmp";
        result.emplace_back(text.begin(), text.end());
    }
    return result;
}

void sortedInsert(benchmark::State& state) {
    auto items = names(10000);
    for (auto _ : state) {
        vlt::controls::ListViewModel model;
        model.setSorting(vlt::controls::ListViewModel::Sorting::ascending);
        for (const auto& name : items) model.insert({name, {}, 0, 0, 0}, 0);
        if (model.count() != int(items.size())) return state.SkipWithError("an item was not inserted");
    }
}

void stdSortBaseline(benchmark::State& state) {
    auto items = names(10000);
    auto noCase = [](const auto& a, const auto& b) { return vlt::controls::compareNoCase(a, b) < 0; };
    decltype(items) copy;
    for (auto _ : state) {
        copy = items;
        std::sort(copy.begin(), copy.end(), noCase);
        benchmark::DoNotOptimize(copy.data());
    }
    if (!std::is_sorted(copy.begin(), copy.end(), noCase)) state.SkipWithError("the names were not sorted");
}

HWND galleryDialog() {
    static HWND dialog = [] {
        HWND window = CreateWindowExW(0, u"#32770", u"File", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 240, 268, nullptr,
                                      nullptr, nullptr, nullptr);
        HWND list = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, 4, 86, 232, 160,
                                    window, nullptr, nullptr, nullptr);
        CreateWindowExW(0, u"EDIT", u"\\My Documents\\clock.bmp", WS_CHILD | WS_VISIBLE | WS_BORDER, 4, 24, 170, 34, window,
                        nullptr, nullptr, nullptr);
        CreateWindowExW(0, u"BUTTON", u"OK", WS_CHILD | WS_VISIBLE, 184, 24, 48, 18, window, nullptr, nullptr, nullptr);
        LVCOLUMNW column{LVCF_TEXT | LVCF_WIDTH, 0, 120, const_cast<LPWSTR>(u"Name"), 0, 0};
        SendMessageW(list, LVM_INSERTCOLUMNW, 0, LPARAM(&column));
        for (const auto& name : names(200)) {
            LVITEMW item{LVIF_TEXT, 0, 0, 0, 0, const_cast<LPWSTR>(name.c_str()), 0, 0, 0};
            SendMessageW(list, LVM_INSERTITEMW, 0, LPARAM(&item));
        }
        return window;
    }();
    return dialog;
}

void repaintAll(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

void fullRepaint(benchmark::State& state) {
    HWND dialog = galleryDialog();
    for (auto _ : state) repaintAll(dialog);
    MSG pending;
    if (PeekMessageW(&pending, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE)) state.SkipWithError("a repaint was left undone");
}

void memcpyBaseline(benchmark::State& state) {
    std::vector<uint32_t> from(240 * 268, 0x00C0C0C0);
    std::vector<uint32_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    if (to != from) state.SkipWithError("memcpy copied nothing");
}

BENCHMARK(sortedInsert);
BENCHMARK(stdSortBaseline);
BENCHMARK(fullRepaint);
BENCHMARK(memcpyBaseline);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (same run)\n");
    reporter.printRatio("List view sorted insert of 10k / std::sort", "sortedInsert", "stdSortBaseline");
    reporter.printRatio("240x268 dialog repaint / memcpy of its pixels", "fullRepaint", "memcpyBaseline");
    benchmark::Shutdown();
    return 0;
}
