#pragma once
// The table of figures printed after the benchmarks: each row reads the
// median, over the repetitions, of counters of one benchmark.
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Counter values by benchmark, then by counter name.
struct Results {
    std::map<std::string, std::map<std::string, double>> counters;
    std::map<std::string, std::string> errors;  // benchmarks that failed
};

// Shows the usual console output and keeps each benchmark's medians.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    const Results& results() const { return results_; }

private:
    Results results_;
};

// Prints figure, floor, ratio, target and whether it is met; returns the
// number of figures that could not be measured.
int PrintFigureTable(const Results& results);
