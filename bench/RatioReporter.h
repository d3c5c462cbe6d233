#pragma once
// A console reporter that keeps the time per iteration of two benchmarks
// (the median when runs are repeated), so that a program can print how they
// compare in one run.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace corvane::bench {

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    TRatioReporter(std::string first, std::string second)
        : firstName_(std::move(first)), secondName_(std::move(second)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // With repetitions only the median stands for the run.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            const double t = r.GetAdjustedRealTime();
            if (r.benchmark_name().rfind(firstName_, 0) == 0)
                first = t;
            else if (r.benchmark_name().rfind(secondName_, 0) == 0)
                second = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // first / second, 0 when either did not run.
    double Ratio() const { return first > 0 && second > 0 ? first / second : 0; }

    double first = 0;
    double second = 0;

private:
    std::string firstName_;
    std::string secondName_;
};

}  // namespace corvane::bench
