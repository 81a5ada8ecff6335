// The floors of start-up and memory: a bare Qt application in a fresh process.
//   rzt_bench_bare widgets N   prints NS: the time to create N bare widgets,
//                              no pictures, in one window, shown and painted
//   rzt_bench_bare labels N    the same with N captioned labels in a grid,
//                              which pays for fonts and text as RZT does
//   rzt_bench_bare memory      prints the peak resident memory in kB of the
//                              application showing one window
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "probe.h"

namespace {

// One window of the main window's size holding count widgets in all.
void CreateWindow(QWidget& window, long count, bool captioned)
{
    constexpr int Columns = 10, Rows = 34, CellWidth = 100, CellHeight = 20;
    window.resize(Columns * CellWidth, Rows * CellHeight);
    for (long i = 1; i < count; ++i) {
        if (!captioned) {
            new QWidget(&window);
            continue;
        }
        auto* label = new QLabel(QString("Label%1").arg(i), &window);
        label->move(static_cast<int>(i % Columns) * CellWidth, static_cast<int>(i / Columns % Rows) * CellHeight);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool memory = mode == "memory";
    const long count = !memory && argc > 2 ? std::atol(argv[2]) : 1;
    if ((mode != "widgets" && mode != "labels" && !memory) || count < 1) {
        std::fprintf(stderr, "usage: rzt_bench_bare widgets N | labels N | memory\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    QWidget window;
    if (!memory) CreateWindow(window, count, mode == "labels");
    window.show();
    SettleWindows();
    const long long ns = NanosSince(start);

    if (memory) std::printf("%ld\n", PeakResidentKb());
    else std::printf("%lld\n", ns);
    return 0;
}
