#pragma once

// Shared pieces of the picker benchmarks: a reporter that keeps each
// benchmark's time so the run can end with ratios, and PSS from /proc.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace tintora::bench {

// Prints as the console reporter does and remembers the real time per
// iteration (in milliseconds) and the items per second of every run.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double seconds = run.real_accumulated_time / double(run.iterations);
            milliseconds[run.benchmark_name()] = seconds * 1e3;
            if (auto rate = run.counters.find("items_per_second"); rate != run.counters.end())
                perSecond[run.benchmark_name()] = rate->second.value;
        }
    }
    std::map<std::string, double> milliseconds;
    std::map<std::string, double> perSecond;
};

// The proportional set size of this process, in kB.
inline long pssKilobytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);)
        if (line.rfind("Pss:", 0) == 0)
            return std::stol(line.substr(4));
    return -1;
}

} // namespace tintora::bench
