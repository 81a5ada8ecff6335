// Start-up and peak memory, each measured in fresh processes by the probes,
// RZT's and the bare application's in turn.
#include <string>

#include <benchmark/benchmark.h>

#include "run_probe.h"
#include "timing.h"

namespace {

const std::string AppProbe = RZT_BENCH_APP;
const std::string BareProbe = RZT_BENCH_BARE;
const std::string SamplePath = RZT_SAMPLE_SESSION;

// Against two floors: as many bare widgets, the floor of the target; and,
// for reference, as many captioned labels, which pay the platform's font
// set-up and text painting as any window showing text does.
void BM_StartUp(benchmark::State& state)
{
    RunGuarded(state, [&] {
        // A first start-up, not counted, tells how many widgets the floors create.
        const std::string widgets = std::to_string(static_cast<long>(RunProbe(AppProbe, "startup").at(1)));
        MeasureSideBySide(state, [] { return RunProbe(AppProbe, "startup").at(0); },
                          {{"floor", [&] { return RunProbe(BareProbe, "widgets " + widgets).at(0); }},
                           {"text_floor", [&] { return RunProbe(BareProbe, "labels " + widgets).at(0); }}});
        state.counters["widgets"] = std::stod(widgets);
    });
}
BENCHMARK(BM_StartUp)->UseManualTime()->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Peak resident memory in kB.
void BM_PeakMemory(benchmark::State& state)
{
    RunGuarded(state, [&] {
        MeasureSideBySide(
            state, [] { return RunProbe(AppProbe, "memory " + Quoted(SamplePath)).at(0); },
            {{"floor", [] { return RunProbe(BareProbe, "memory").at(0); }}}, false);
    });
}
BENCHMARK(BM_PeakMemory)->UseManualTime()->Iterations(3)->Repetitions(3);

}  // namespace
