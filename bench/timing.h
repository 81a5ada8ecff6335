#pragma once
// Timing one call, and timing a figure and its floors side by side.
#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

template <typename Call>
double NanosOf(Call&& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// Runs a benchmark's body; a failure skips that benchmark with its message
// instead of ending the whole run.
template <typename Body>
void RunGuarded(benchmark::State& state, Body&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// Each measures itself and returns what it measured (ns, kB, ...).
using Measure = std::function<double()>;
using NamedMeasure = std::pair<std::string, Measure>;

// Measures the figure and each floor in turn in every iteration, starting
// one further along each time, so all of them see the same machine at the
// same moment and their ratios hold when the machine is noisy. The counter
// "value" and one counter per floor, by its name, are the means per
// iteration; the iteration's time is the figure's when it is a time (ns).
inline void MeasureSideBySide(benchmark::State& state, const Measure& figure, const std::vector<NamedMeasure>& floors,
                              bool isTime = true)
{
    std::vector<NamedMeasure> all = {{"value", figure}};
    all.insert(all.end(), floors.begin(), floors.end());
    std::vector<double> sums(all.size());
    size_t first = 0;
    for (auto _ : state) {
        double figureValue = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            const size_t k = (first + i) % all.size();
            const double value = all[k].second();
            sums[k] += value;
            if (k == 0) figureValue = value;
        }
        first = (first + 1) % all.size();
        state.SetIterationTime(isTime ? figureValue * 1e-9 : 0);
    }
    for (size_t k = 0; k < all.size(); ++k)
        state.counters[all[k].first] = benchmark::Counter(sums[k], benchmark::Counter::kAvgIterations);
}
