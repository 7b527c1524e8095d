#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

// Console reporter that keeps the mean time of each benchmark, in its own
// unit, and hands them to `summary` after the table so a benchmark can print
// its figures beside the baseline of the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Times = std::map<std::string, double>;

    explicit RatioReporter(std::function<void(const Times &)> summary) : m_summary(std::move(summary)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        m_summary(m_times);
    }

private:
    std::function<void(const Times &)> m_summary;
    Times m_times;
};
