// Loading and stepping through the headless model, no window involved.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/reader.h"
#include "model/tricks.h"
#include "model/start_up.h"
#include "timing.h"
#include "walk.h"

namespace {

const std::string SamplePath = RZT_SAMPLE_SESSION;

// The floor of loading: the same file read and its lines copied into strings.
std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0).read(text.data(), static_cast<std::streamsize>(text.size()));
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return lines;
}

// A viewer as start-up leaves it, with the sample session loaded.
struct LoadedViewer {
    Viewer v;
    LoadedViewer()
    {
        ShowCardBacks(v);
        LoadSession(v, SamplePath);
    }
};

void BM_Load(benchmark::State& state)
{
    RunGuarded(state, [&] {
        Viewer v;
        ShowCardBacks(v);
        MeasureSideBySide(state, [&] { return NanosOf([&] { LoadSession(v, SamplePath); }); },
                          {{"floor", [&] { return NanosOf([&] { benchmark::DoNotOptimize(ReadLines(SamplePath)); }); }}});
    });
}
BENCHMARK(BM_Load)->UseManualTime()->Repetitions(5);

void BM_ModelWalk(benchmark::State& state)
{
    RunGuarded(state, [&] {
        LoadedViewer loaded;
        Viewer& v = loaded.v;
        StepTimes times;
        for (auto _ : state) {
            LoadSession(v, SamplePath);  // untimed: the walk starts at deal 1
            state.SetIterationTime(1e-9 * WalkSession(v, times, [&](Step s) { TakeModelStep(v, s); }));
        }
        times.report(state);
    });
}
BENCHMARK(BM_ModelWalk)->UseManualTime()->Iterations(200)->Repetitions(5);

// Previous Trick from trick 13: the deal shown afresh and 12 tricks replayed.
// Next Trick (untimed) brings trick 13 back for the next iteration.
void BM_ModelPreviousTrick(benchmark::State& state)
{
    RunGuarded(state, [&] {
        LoadedViewer loaded;
        Viewer& v = loaded.v;
        StepToLastTrick(v, [&](Step s) { TakeModelStep(v, s); });
        double sum = 0;
        for (auto _ : state) {
            const double ns = NanosOf([&] { PreviousTrick(v); });
            NextTrick(v);
            sum += ns;
            state.SetIterationTime(ns * 1e-9);
        }
        if (v.TrickNumber != TrickCount) state.SkipWithError("Previous Trick and Next Trick did not come back to trick 13");
        state.counters["value"] = benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
    });
}
BENCHMARK(BM_ModelPreviousTrick)->UseManualTime()->Repetitions(5);

}  // namespace
