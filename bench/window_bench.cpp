// Stepping with the main window rendered (offscreen): the time from a click
// to the widgets updated, and how many widgets each step touches.
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "windows/main_window.h"
#include "timing.h"
#include "walk.h"

namespace {

QPushButton* ButtonOf(TForm1& form, Step step)
{
    switch (step) {
    case Step::NextTrick: return form.ui.Button3;
    case Step::NextCard: return form.ui.Button4;
    case Step::NextDeal: return form.ui.Button1;
    }
    return nullptr;
}

// A left click on the button, delivered as the mouse's press and release.
void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void TakeWindowStep(TForm1& form, Step step) { Click(ButtonOf(form, step)); }

void LoadSample(const std::string& path = RZT_SAMPLE_SESSION)
{
    const std::string failure = LoadSessionInWindow(path);
    if (!failure.empty()) throw std::runtime_error(failure);
}

// A copy of the sample with every text the window shows at the longest a
// line may be, 65536 characters of "W": the four names, and each deal's
// contract and bidding lines (which then name no contract). Written once
// into the bench's home folder.
const std::string& LongTextsSession()
{
    static const std::string path = [] {
        constexpr size_t Longest = 1 << 16;
        constexpr int HeaderLines = 11, ContractLine = 16, LastBiddingLine = 20;
        std::ifstream in(RZT_SAMPLE_SESSION, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string& line = lines[i];
            if (i < HeaderLines && (line.starts_with("South") || line.starts_with("North") || line.starts_with("West")
                                    || line.starts_with("East")))
                line = line.substr(0, 7) + std::string(Longest - 7 - 4, 'W') + " (1)";
            if (i >= HeaderLines && line.starts_with("Deal "))
                for (int n = ContractLine; n <= LastBiddingLine; ++n) lines.at(i + n - 1) = std::string(Longest, 'W');
        }
        const std::string out = std::string(std::getenv("HOME")) + "/long_texts.txt";
        std::ofstream file(out, std::ios::binary);
        for (const std::string& line : lines) file << line << '\n';
        return out;
    }();
    return path;
}

// Counts the paint events of every widget of the application.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Click to widgets updated: the press and release reach the button, its
// handler runs the step and renders. The event loop runs (untimed) between
// clicks, so each click finds the window painted, as a person's does.
void BM_WindowWalk(benchmark::State& state)
{
    RunGuarded(state, [&] {
        TForm1& form = BenchMainWindow();
        StepTimes times;
        for (auto _ : state) {
            LoadSample();
            state.SetIterationTime(1e-9 * WalkSession(
                                       form.viewer, times, [&](Step s) { TakeWindowStep(form, s); },
                                       [] { QApplication::processEvents(); }));
        }
        times.report(state);
    });
}
BENCHMARK(BM_WindowWalk)->UseManualTime()->Iterations(40)->Repetitions(5);

// The same walk with every text shown at the line bound.
void BM_WindowWalkLongTexts(benchmark::State& state)
{
    RunGuarded(state, [&] {
        TForm1& form = BenchMainWindow();
        StepTimes times;
        for (auto _ : state) {
            LoadSample(LongTextsSession());
            state.SetIterationTime(1e-9 * WalkSession(
                                       form.viewer, times, [&](Step s) { TakeWindowStep(form, s); },
                                       [] { QApplication::processEvents(); }));
        }
        times.report(state);
    });
}
BENCHMARK(BM_WindowWalkLongTexts)->UseManualTime()->Iterations(10)->Repetitions(3);

// Click to window repainted: the same, and the event loop until the
// repaint the step asked for is done.
void BM_WindowPaintedWalk(benchmark::State& state)
{
    RunGuarded(state, [&] {
        TForm1& form = BenchMainWindow();
        StepTimes times;
        PaintCounter counter;
        for (auto _ : state) {
            LoadSample();
            counter.paints = 0;
            state.SetIterationTime(1e-9 * WalkSession(form.viewer, times, [&](Step s) {
                                       TakeWindowStep(form, s);
                                       QApplication::processEvents();
                                   }));
        }
        times.report(state);
        state.counters["paints"] = benchmark::Counter(static_cast<double>(counter.paints), benchmark::Counter::kAvgIterations);
    });
}
BENCHMARK(BM_WindowPaintedWalk)->UseManualTime()->Iterations(15)->Repetitions(5);

template <bool Paint>
void BM_WindowPreviousTrick(benchmark::State& state)
{
    RunGuarded(state, [&] {
        TForm1& form = BenchMainWindow();
        LoadSample();
        StepToLastTrick(form.viewer, [&](Step s) { TakeWindowStep(form, s); });
        QApplication::processEvents();
        double sum = 0;
        for (auto _ : state) {
            const double ns = NanosOf([&] {
                Click(form.ui.Button5);
                if (Paint) QApplication::processEvents();
            });
            Click(form.ui.Button3);
            QApplication::processEvents();
            sum += ns;
            state.SetIterationTime(ns * 1e-9);
        }
        if (form.viewer.TrickNumber != TrickCount) state.SkipWithError("Previous Trick and Next Trick did not come back to trick 13");
        state.counters["value"] = benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
    });
}
BENCHMARK(BM_WindowPreviousTrick<false>)->Name("BM_WindowPreviousTrick")->UseManualTime()->Repetitions(5);
BENCHMARK(BM_WindowPreviousTrick<true>)->Name("BM_WindowPaintedPreviousTrick")->UseManualTime()->Repetitions(5);

std::vector<Element> ElementStates(Viewer& v)
{
    std::vector<Element> states;
    v.Form1.forEach([&](const std::string&, Element& e) { states.push_back(e); });
    return states;
}

int CountChanged(const std::vector<Element>& before, const std::vector<Element>& after)
{
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    return changed;
}

// Not a timing: over one walk, the widgets render() touches after each step
// against the elements whose state the step changed. The handlers do the
// same two things, step then render, around their error handling.
void BM_WindowTouches(benchmark::State& state)
{
    RunGuarded(state, [&] {
        TForm1& form = BenchMainWindow();
        Viewer& v = form.viewer;
        double steps = 0, touched = 0, worst = 0, elements = 0, mismatches = 0;
        for (auto _ : state) {
            LoadSample();
            StepTimes unused;
            WalkSession(v, unused, [&](Step s) {
                const std::vector<Element> before = ElementStates(v);
                TakeModelStep(v, s);
                const int changed = CountChanged(before, ElementStates(v));
                const int rendered = form.render();
                mismatches += rendered != changed;
                touched += rendered;
                worst = std::max<double>(worst, rendered);
                elements = static_cast<double>(before.size());
                ++steps;
            });
        }
        state.counters["touched_mean"] = touched / steps;
        state.counters["touched_worst"] = worst;
        state.counters["elements"] = elements;
        state.counters["mismatches"] = mismatches;
    });
}
BENCHMARK(BM_WindowTouches)->Iterations(1);

}  // namespace
