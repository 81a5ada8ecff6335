// rzt_bench: every figure of loading, stepping and starting against its
// floor, then the table of them. Runs offscreen in a home folder of its own
// that holds the alias workbook, as a real start-up finds it.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "figures.h"
#include "windows/main_window.h"
#include "platform/qt_platform.h"

namespace fs = std::filesystem;

namespace {

std::string errorBoxText;
std::string dialogAnswer;  // the file the open dialog gives

// A fresh home folder with a copy of the bench home, and a runtime folder
// of its own (Qt asks for one), removed at exit.
class BenchHome {
public:
    BenchHome()
    {
        std::string pattern = (fs::temp_directory_path() / "rzt-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a home folder in " + pattern);
        path_ = pattern;
        fs::copy(RZT_BENCH_HOME, path_, fs::copy_options::recursive);
        setenv("HOME", path_.c_str(), 1);
        const fs::path runtime = path_ / "runtime";
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    ~BenchHome() { fs::remove_all(path_); }

private:
    fs::path path_;
};

void ReplaceInteractiveServices()
{
    Platform::Hooks& hooks = Platform::hooks();
    hooks.errorBox = [](const std::string& message) { errorBoxText = message; };
    hooks.openFile = [](const std::string&) { return std::optional<std::string>(dialogAnswer); };
}

TForm1* mainWindow = nullptr;

}  // namespace

TForm1& BenchMainWindow() { return *mainWindow; }

std::string LoadSessionInWindow(const std::string& path)
{
    errorBoxText.clear();
    dialogAnswer = path;
    BenchMainWindow().LoadFile1Click();
    QApplication::processEvents();
    return errorBoxText;
}

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // the probes inherit it, and HOME
    BenchHome home;
    QApplication app(argc, argv);
    ReplaceInteractiveServices();
    Viewer viewer;
    const auto windows = CreateWindows(viewer);
    mainWindow = windows.get();
    QApplication::processEvents();
    if (!errorBoxText.empty()) {
        std::fprintf(stderr, "start-up failed: %s\n", errorBoxText.c_str());
        return 1;
    }

    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return PrintFigureTable(reporter.results()) == 0 ? 0 : 1;
}
