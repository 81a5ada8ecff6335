// One start-up of RZT in a fresh process.
//   rzt_bench_app startup          prints "NS WIDGETS": the time to create the
//                                  four windows (every picture decoded, the
//                                  control tables filled, the main window shown
//                                  and painted) and how many widgets they hold
//   rzt_bench_app memory SESSION   prints the peak resident memory in kB after
//                                  start-up and one load of SESSION
// A failure shown in the error box is printed on standard error and ends the
// probe with status 1.
#include <cstdio>
#include <string>

#include <QApplication>

#include "windows/about_window.h"
#include "windows/help_window.h"
#include "windows/main_window.h"
#include "probe.h"
#include "platform/qt_platform.h"
#include "windows/results_window.h"

namespace {

bool failed = false;

long CountWidgets(QWidget* window) { return 1 + window->findChildren<QWidget*>().size(); }

long CountAllWidgets(TForm1* w)
{
    return CountWidgets(w) + CountWidgets(w->FResults) + CountWidgets(w->Fabout) + CountWidgets(w->FHelp);
}

}  // namespace

int main(int argc, char* argv[])
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::string session = argc > 2 ? argv[2] : "";
    if (mode != "startup" && !(mode == "memory" && !session.empty())) {
        std::fprintf(stderr, "usage: rzt_bench_app startup | memory SESSION\n");
        return 2;
    }
    Platform::Hooks& hooks = Platform::hooks();
    hooks.errorBox = [](const std::string& message) {
        std::fprintf(stderr, "error box: %s\n", message.c_str());
        failed = true;
    };
    hooks.openFile = [&](const std::string&) { return std::optional<std::string>(session); };

    const auto start = std::chrono::steady_clock::now();
    Viewer viewer;
    const auto windows = CreateWindows(viewer);
    SettleWindows();
    const long long ns = NanosSince(start);

    if (mode == "startup") {
        std::printf("%lld %ld\n", ns, CountAllWidgets(windows.get()));
    } else {
        windows->LoadFile1Click();
        SettleWindows();
        std::printf("%ld\n", PeakResidentKb());
    }
    return failed ? 1 : 0;
}
