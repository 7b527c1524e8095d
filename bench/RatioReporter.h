#pragma once

#include "Median.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Console reporter that keeps the mean time of each benchmark, in its own
// unit (the median over repetitions where it is repeated), and hands them to
// `summary` after the table so a benchmark can print its figures beside the
// baseline of the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Times = std::map<std::string, double>;

    explicit RatioReporter(std::function<void(const Times &)> summary) : m_summary(std::move(summary)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_repetitions[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        Times medians;
        for (const auto &[name, times] : m_repetitions)
            medians[name] = median(times);
        m_summary(medians);
    }

private:
    std::function<void(const Times &)> m_summary;
    std::map<std::string, std::vector<double>> m_repetitions;
};
