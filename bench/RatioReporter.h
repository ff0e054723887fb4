// Prints the usual console table and keeps each benchmark's time per iteration, so main() can
// print ratios against baselines measured in the same run: on a shared machine only those mean
// much.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // measured / divisor / baseline; nothing when a filter left either out.
    void printRatio(const char* what, const std::string& measured, const std::string& baseline, double divisor = 1) {
        auto m = nanoseconds_.find(measured), b = nanoseconds_.find(baseline);
        if (m == nanoseconds_.end() || b == nanoseconds_.end() || b->second <= 0) return;
        std::printf("%-52s %8.2f\n", what, m->second / divisor / b->second);
    }

private:
    std::map<std::string, double> nanoseconds_;
};
