// Start-up and peak memory, each measured in fresh processes by the probes,
// RZT's and the bare application's in turn.
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include "timing.h"

namespace {

const std::string AppProbe = RZT_BENCH_APP;
const std::string BareProbe = RZT_BENCH_BARE;
const std::string SamplePath = RZT_SAMPLE_SESSION;

// The word quoted for the shell.
std::string Quoted(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a probe and returns the numbers it printed; throws when it failed.
std::vector<double> RunProbe(const std::string& probe, const std::string& arguments)
{
    const std::string command = Quoted(probe) + " " + arguments;
    FILE* out = popen(command.c_str(), "r");
    if (!out) throw std::runtime_error("cannot start " + command);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    const int status = pclose(out);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(command + " failed");
    std::istringstream numbers(text);
    std::vector<double> values;
    for (double x; numbers >> x;) values.push_back(x);
    if (values.empty()) throw std::runtime_error(command + " printed no figure");
    return values;
}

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
