#pragma once
// A walk through a whole loaded session as a person clicks it: every Next
// Trick, every Next Card and every Next deal the buttons allow, to the end
// of the last deal, each step timed on its own.
#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/dominoes.h"
#include "model/navigation.h"
#include "model/tricks.h"
#include "model/replay_steps.h"
#include "timing.h"
#include "model/viewer.h"

enum class Step { NextTrick, NextCard, NextDeal };
constexpr std::array<const char*, 3> StepNames = {"trick", "card", "deal"};

// The first enabled of Next Trick, Next Card and Next deal; none once the
// last deal has ended.
inline std::optional<Step> NextStep(const Viewer& v)
{
    const MainWindowState& f = v.Form1;
    if (f.Button3.enabled) return Step::NextTrick;
    if (f.Button4.enabled) return Step::NextCard;
    if (f.Button1.enabled) return Step::NextDeal;
    return std::nullopt;
}

inline void TakeModelStep(Viewer& v, Step step)
{
    switch (step) {
    case Step::NextTrick: return NextTrick(v);
    case Step::NextCard: return NextCard(v);
    case Step::NextDeal: return NextDeal(v);
    }
}

// Mean and worst time of each kind of step over the walks of one benchmark.
// The worst is the slowest step of the walk, each step's time being its
// median over the walks: a single slow sample is the machine's, not the step's.
class StepTimes {
public:
    void startWalk() { position_ = 0; }
    void add(Step step, double ns)
    {
        if (position_ == samples_.size()) kinds_.push_back(step), samples_.emplace_back();
        if (kinds_[position_] != step) throw std::runtime_error("the walks took different steps");
        samples_[position_++].push_back(static_cast<float>(ns));
    }
    // Counters <kind>_mean and <kind>_worst in ns, and the steps of one walk.
    void report(benchmark::State& state)
    {
        std::array<double, StepNames.size()> sum{}, count{}, worst{};
        for (size_t i = 0; i < samples_.size(); ++i) {
            std::vector<float>& times = samples_[i];
            const auto k = static_cast<size_t>(kinds_[i]);
            for (float t : times) sum[k] += t;
            count[k] += static_cast<double>(times.size());
            std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
            worst[k] = std::max<double>(worst[k], times[times.size() / 2]);
        }
        for (size_t k = 0; k < StepNames.size(); ++k) {
            const std::string name = StepNames[k];
            state.counters[name + "_mean"] = count[k] ? sum[k] / count[k] : 0;
            state.counters[name + "_worst"] = worst[k];
        }
        state.counters["steps"] = static_cast<double>(samples_.size());
    }

private:
    std::vector<Step> kinds_;                  // the step at each place of the walk
    std::vector<std::vector<float>> samples_;  // its times (ns), one per walk
    size_t position_ = 0;
};

// Takes every step of the walk from the deal on view, timing each with
// take(step) after an untimed settle(); returns the walk's total time in ns.
template <typename Take, typename Settle>
double WalkSession(const Viewer& v, StepTimes& times, Take&& take, Settle&& settle)
{
    constexpr int MostSteps = DealCount * (PlayRowCount * SeatCount + 1);  // a stuck button would loop
    times.startWalk();
    double total = 0;
    int taken = 0;
    for (auto step = NextStep(v); step; step = NextStep(v)) {
        if (++taken > MostSteps) throw std::runtime_error("the session walk does not end");
        settle();
        const double ns = NanosOf([&] { take(*step); });
        times.add(*step, ns);
        total += ns;
    }
    return total;
}

template <typename Take>
double WalkSession(const Viewer& v, StepTimes& times, Take&& take)
{
    return WalkSession(v, times, take, [] {});
}

// Steps on from the deal on view to the last trick of the first deal that
// plays all 13 tricks, where Previous Trick has the most to replay.
template <typename Take>
void StepToLastTrick(const Viewer& v, Take&& take)
{
    auto playsAllTricks = [](const OneDeal& d) {
        return !IsDominoesMode(d.SelectedGame) && d.Plays[TrickCount][1] != EndOfPlays;
    };
    while (!playsAllTricks(v.Deals[v.CurrentDeal])) {
        if (!v.Form1.Button1.enabled) throw std::runtime_error("no deal of the session plays all 13 tricks");
        take(Step::NextDeal);
    }
    while (v.TrickNumber < TrickCount) take(Step::NextTrick);
}
