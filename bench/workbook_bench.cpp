// The alias workbook that once took RZT to 2 GB: 65,536 names that all refer
// to one shared 16,384-character text, made by the tests' workbook writer.
// Start-up's read of it against the workbook library's own reading, a load
// whose North player it lists, and RZT's peak memory with it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <freexl.h>

#include <benchmark/benchmark.h>

#include "model/aliases.h"
#include "model/reader.h"
#include "model/start_up.h"
#include "platform/workbook.h"
#include "run_probe.h"
#include "tests/aliases/xls_writer.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;

const std::string SamplePath = RZT_SAMPLE_SESSION;
const std::string AppProbe = RZT_BENCH_APP;
constexpr std::uint32_t Rows = 65536;
const std::string LongName(16384, 'N');

// A home folder holding the workbook at its Talvo place, and the sample
// session with the long name as its North player; removed at exit.
class HostileHome {
public:
    HostileHome()
    {
        std::string pattern = (fs::temp_directory_path() / "rzt-bench-workbook-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + pattern);
        path_ = pattern;
        fs::create_directories(path_ / "Talvo/Excels");
        xls::Workbook book;
        book.sharedTexts = {std::u16string(LongName.begin(), LongName.end()), u"Nick"};
        for (std::uint32_t row = 0; row < Rows; ++row) book.Shared(static_cast<std::uint16_t>(row), 0, 0);
        book.Shared(0, 1, 1);
        book.Save(Workbook());
        std::ifstream in(SamplePath, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        const std::string north = "North  Rosa Horvat";
        const size_t at = text.find(north);
        if (at == std::string::npos) throw std::runtime_error("the sample session has no North line");
        text.replace(at, north.size(), "North  " + LongName);
        std::ofstream(Session(), std::ios::binary) << text;
    }
    ~HostileHome() { fs::remove_all(path_); }
    std::string Path() const { return path_.string(); }
    std::string Workbook() const { return (path_ / "Talvo/Excels/Aliases.xls").string(); }
    std::string Session() const { return (path_ / "session.txt").string(); }

private:
    fs::path path_;
};

const HostileHome& Home()
{
    static const HostileHome home;
    return home;
}

// The library's own reading of columns A and B, as the reader does it.
double LibraryReadingNanos(const std::string& path)
{
    return NanosOf([&] {
        const void* workbook = nullptr;
        if (freexl_open(path.c_str(), &workbook) != FREEXL_OK || !workbook) throw std::runtime_error("unreadable workbook");
        unsigned rows = 0;
        unsigned short columns = 0;
        freexl_select_active_worksheet(workbook, 0);
        freexl_worksheet_dimensions(workbook, &rows, &columns);
        for (unsigned row = 0; row < rows; ++row)
            for (unsigned short column = 0; column < columns && column < 2; ++column) {
                FreeXL_CellValue value;
                freexl_get_cell_value(workbook, row, column, &value);
                benchmark::DoNotOptimize(value);
            }
        freexl_close(workbook);
    });
}

// Start-up's part: the reader program run and its answer decoded, the
// lookup's index made; against the library's reading alone.
void BM_WorkbookStartUp(benchmark::State& state)
{
    RunGuarded(state, [&] {
        const std::string path = Home().Workbook();
        MeasureSideBySide(state,
                          [&] {
                              return NanosOf([&] {
                                  Aliases aliases;
                                  LoadAliases(aliases, ReadAliasWorkbook(path));
                                  benchmark::DoNotOptimize(aliases);
                              });
                          },
                          {{"floor", [&] { return LibraryReadingNanos(path); }}});
    });
}
BENCHMARK(BM_WorkbookStartUp)->UseManualTime()->Iterations(3)->Repetitions(3)->Unit(benchmark::kMillisecond);

// A whole load of the session whose North player the workbook lists.
void BM_WorkbookLoad(benchmark::State& state)
{
    RunGuarded(state, [&] {
        Viewer v;
        ShowCardBacks(v);
        LoadAliases(v.PlayerAliases, ReadAliasWorkbook(Home().Workbook()));
        const std::string session = Home().Session();
        MeasureSideBySide(state, [&] { return NanosOf([&] { LoadSession(v, session); }); }, {});
        if (v.Form1.LNorth.caption.find("Nick") == std::string::npos) throw std::runtime_error("North is not captioned");
    });
}
BENCHMARK(BM_WorkbookLoad)->UseManualTime()->Iterations(20)->Repetitions(3)->Unit(benchmark::kMillisecond);

// RZT's peak resident memory, in kB, after start-up with the workbook and
// one load of that session.
void BM_WorkbookPeakMemory(benchmark::State& state)
{
    RunGuarded(state, [&] {
        const std::string arguments = "HOME=" + Quoted(Home().Path()) + " " + Quoted(AppProbe) + " memory " +
                                      Quoted(Home().Session());
        MeasureSideBySide(state, [&] { return RunProbe("/usr/bin/env", arguments).at(0); }, {}, false);
    });
}
BENCHMARK(BM_WorkbookPeakMemory)->UseManualTime()->Iterations(3)->Repetitions(3);

}  // namespace
