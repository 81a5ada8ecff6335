// Stepping with the main window rendered (offscreen): the time from a click
// to the widgets updated, and how many widgets each step touches.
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

void LoadSample()
{
    const std::string failure = LoadSampleInWindow();
    if (!failure.empty()) throw std::runtime_error(failure);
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
