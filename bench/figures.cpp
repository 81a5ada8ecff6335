/*
 * Collects the benchmark results and prints them as a table of figures. FigureReporter::ReportRuns
 * keeps each benchmark's median counters, or those of its only run, and any error message in
 * Results. PrintFigureTable then walks the fixed Rows in order. For each row it takes the largest
 * of the row's value counters and its floor counter, checks the target with Met, and formats
 * value, floor, ratio and target in the row's unit. Each column is as wide as its widest cell, and
 * the function returns how many rows had no result.
 */
#include "figures.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

// Picks how Format prints a value: nanoseconds as us or ms, kilobytes as MB, and counts as plain
// numbers.
enum class Unit { Nanos, Kilobytes, Count };

// Each kind reads limit in the row's unit, except RatioAtMost, where limit is a multiple of the
// floor.
enum class Target {
    None,              // shown for reference
    RatioAtMost,       // value / floor <= limit
    Below,             // value < limit
    AboveFloorAtMost,  // value - floor <= limit
    AtMost,            // value <= limit
};

// One printed figure: which benchmark's counters it reads, how it shows them and which target it
// must meet.
struct Row {
    const char* title;
    const char* benchmark;
    std::initializer_list<const char*> values;  // the largest of these counters
    const char* floor;                          // its counter; nullptr: no floor
    // Printed after the floor's value to say what the floor measured.
    const char* floorTitle;
    Unit unit;
    Target target;
    // Rows whose target is None leave it at 0.
    double limit = 0;
};

// Factors from the raw units: nanoseconds per microsecond and per millisecond, and kilobytes per
// megabyte, so 15 * Megabyte is 15360 kB.
constexpr double Microsecond = 1e3, Millisecond = 1e6, Megabyte = 1024;

// Several rows can read one benchmark; BM_ModelWalk feeds three means and one worst step.
const Row Rows[] = {
    {"1. Load a 28-deal session (reader)", "BM_Load", {"value"}, "floor", "its lines read into strings", Unit::Nanos, Target::RatioAtMost, 3},
    {"2. Model: Next Trick, mean", "BM_ModelWalk", {"trick_mean"}, nullptr, nullptr, Unit::Nanos, Target::None},
    {"2. Model: Next Card, mean", "BM_ModelWalk", {"card_mean"}, nullptr, nullptr, Unit::Nanos, Target::None},
    {"2. Model: Next deal, mean", "BM_ModelWalk", {"deal_mean"}, nullptr, nullptr, Unit::Nanos, Target::None},
    {"2. Model: worst step of the walk", "BM_ModelWalk", {"trick_worst", "card_worst", "deal_worst"}, nullptr, nullptr, Unit::Nanos, Target::Below, 50 * Microsecond},
    {"2. Model: Previous Trick from trick 13", "BM_ModelPreviousTrick", {"value"}, nullptr, nullptr, Unit::Nanos, Target::Below, 50 * Microsecond},
    {"3. Window: Next Trick, mean", "BM_WindowWalk", {"trick_mean"}, nullptr, nullptr, Unit::Nanos, Target::None},
    {"3. Window: Next Card, mean", "BM_WindowWalk", {"card_mean"}, nullptr, nullptr, Unit::Nanos, Target::None},
    {"3. Window: Next deal, mean", "BM_WindowWalk", {"deal_mean"}, nullptr, nullptr, Unit::Nanos, Target::None},
    {"3. Window: worst step of the walk", "BM_WindowWalk", {"trick_worst", "card_worst", "deal_worst"}, nullptr, nullptr, Unit::Nanos, Target::Below, Millisecond},
    {"3. Window, every shown text 65536 characters: worst step", "BM_WindowWalkLongTexts", {"trick_worst", "card_worst", "deal_worst"}, nullptr, nullptr, Unit::Nanos, Target::None},
    {"3. Window: Previous Trick from trick 13", "BM_WindowPreviousTrick", {"value"}, nullptr, nullptr, Unit::Nanos, Target::Below, Millisecond},
    {"3. Window, repainted: worst step of the walk", "BM_WindowPaintedWalk", {"trick_worst", "card_worst", "deal_worst"}, nullptr, nullptr, Unit::Nanos, Target::None},
    {"3. Window, repainted: Previous Trick from 13", "BM_WindowPaintedPreviousTrick", {"value"}, nullptr, nullptr, Unit::Nanos, Target::None},
    {"3. Widgets touched per step, mean", "BM_WindowTouches", {"touched_mean"}, nullptr, nullptr, Unit::Count, Target::None},
    {"3. Widgets touched per step, most", "BM_WindowTouches", {"touched_worst"}, nullptr, nullptr, Unit::Count, Target::None},
    {"3. Steps touching other than the changed", "BM_WindowTouches", {"mismatches"}, nullptr, nullptr, Unit::Count, Target::AtMost, 0},
    {"4. Start-up: the four windows", "BM_StartUp", {"value"}, "floor", "as many bare widgets, one window", Unit::Nanos, Target::RatioAtMost, 1.5},
    {"4. Start-up, against text (reference)", "BM_StartUp", {"value"}, "text_floor", "as many captioned labels, one window", Unit::Nanos, Target::None},
    {"5. Peak memory: start-up and one load", "BM_PeakMemory", {"value"}, "floor", "bare Qt app showing one window", Unit::Kilobytes, Target::AboveFloorAtMost, 15 * Megabyte},
    {"6. Workbook, one text in 65,536 cells: start-up's read", "BM_WorkbookStartUp", {"value"}, "floor", "the workbook library's own reading", Unit::Nanos, Target::AboveFloorAtMost, 1000 * Millisecond},
    {"6. Workbook, one text in 65,536 cells: a load it captions", "BM_WorkbookLoad", {"value"}, nullptr, nullptr, Unit::Nanos, Target::Below, 50 * Millisecond},
    {"6. Workbook, one text in 65,536 cells: peak memory", "BM_WorkbookPeakMemory", {"value"}, nullptr, nullptr, Unit::Kilobytes, Target::Below, 200 * Megabyte},
};

// Nanoseconds under a millisecond print as microseconds, otherwise as milliseconds: 50000 prints
// "50.00 us" and 2500000 prints "2.50 ms".
std::string Format(double value, Unit unit)
{
    char text[64];
    switch (unit) {
    case Unit::Nanos:
        if (value < Millisecond) std::snprintf(text, sizeof text, "%.2f us", value / Microsecond);
        else std::snprintf(text, sizeof text, "%.2f ms", value / Millisecond);
        break;
    case Unit::Kilobytes: std::snprintf(text, sizeof text, "%.1f MB", value / Megabyte); break;
    case Unit::Count: std::snprintf(text, sizeof text, "%.1f", value); break;
    }
    return text;
}

std::string TargetText(const Row& row)
{
    char text[64];
    switch (row.target) {
    case Target::None: return "-";
    case Target::RatioAtMost: std::snprintf(text, sizeof text, "<= %.1f x floor", row.limit); break;
    case Target::Below: return "< " + Format(row.limit, row.unit);
    case Target::AboveFloorAtMost: return "<= floor + " + Format(row.limit, row.unit);
    case Target::AtMost: return "<= " + Format(row.limit, row.unit);
    }
    return text;
}

// A floor counter that the benchmark did not report arrives here as 0.
bool Met(const Row& row, double value, double floor)
{
    switch (row.target) {
    case Target::None: return true;
    case Target::RatioAtMost: return value <= row.limit * floor;
    case Target::Below: return value < row.limit;
    case Target::AboveFloorAtMost: return value - floor <= row.limit;
    case Target::AtMost: return value <= row.limit;
    }
    // Reached only for a target outside the enumerators, which counts as missed.
    return false;
}

// The relation of value to floor as the target reads it.
std::string Ratio(const Row& row, double value, double floor)
{
    // Rows without a floor show no ratio.
    if (!row.floor) return "-";
    char text[64];
    // For a difference target this shows the excess over the floor: 40960 kB against a 20480 kB
    // floor prints "+20.0 MB".
    if (row.target == Target::AboveFloorAtMost) return "+" + Format(value - floor, row.unit);
    // Otherwise a multiple: 3,000,000 ns against a 1,000,000 ns floor prints "3.00 x".
    std::snprintf(text, sizeof text, "%.2f x", value / floor);
    return text;
}

}  // namespace

void FigureReporter::ReportRuns(const std::vector<Run>& runs)
{
    // The console output is kept; the table is printed in addition to it.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        // Recorded by function name, so every row of that benchmark then shows the error instead
        // of a figure.
        if (run.error_occurred) results_.errors[name] = run.error_message;
        // A median, or the only run of a benchmark without repetitions.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // With repetitions, the individual runs are skipped and only the median aggregate is kept,
        // so means and deviations never overwrite it.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!median && !single) continue;
        // Keyed by function name alone, so a later kept run of the same function overwrites
        // counters of the same name.
        for (const auto& [counter, value] : run.counters) results_.counters[name][counter] = value.value;
    }
}

int PrintFigureTable(const Results& results)
{
    using Cells = std::vector<std::string>;
    // The header cells also count toward each column's width.
    std::vector<Cells> table = {{"Figure", "Measured", "Floor", "Ratio", "Target", "Met"}};
    int missing = 0, missed = 0;
    for (const Row& row : Rows) {
        const auto found = results.counters.find(row.benchmark);
        const auto error = results.errors.find(row.benchmark);
        // A failed benchmark, or one that kept no counters, shows "not measured" and its error or
        // "not run". It counts as missing, not as missed.
        if (error != results.errors.end() || found == results.counters.end()) {
            table.push_back({row.title, "not measured", error == results.errors.end() ? "not run" : error->second, "", "", ""});
            ++missing;
            continue;
        }
        const auto& counters = found->second;
        double value = 0;
        // The figure is the largest listed counter, with absent ones counting as 0, so a
        // worst-step row shows the slowest of the trick, card and deal steps.
        for (const char* name : row.values) value = std::max(value, counters.count(name) ? counters.at(name) : 0.0);
        const double floor = row.floor && counters.count(row.floor) ? counters.at(row.floor) : 0;
        const bool met = Met(row, value, floor);
        missed += !met;
        table.push_back({row.title, Format(value, row.unit), row.floor ? Format(floor, row.unit) + " " + row.floorTitle : "-",
                         Ratio(row, value, floor), TargetText(row), row.target == Target::None ? "" : met ? "yes" : "NO"});
    }

    // Widths start at zero and grow to the widest cell of each column.
    std::vector<size_t> widths(table[0].size());
    for (const Cells& cells : table)
        for (size_t c = 0; c < cells.size(); ++c) widths[c] = std::max(widths[c], cells[c].size());
    auto printLine = [&](const Cells& cells) {
        for (size_t c = 0; c < cells.size(); ++c) std::printf("| %-*s ", static_cast<int>(widths[c]), cells[c].c_str());
        std::printf("|\n");
    };
    std::printf("\n");
    printLine(table[0]);
    // Each dash run is two wider than the column, to span the spaces that printLine puts around
    // each cell.
    for (size_t c = 0; c < widths.size(); ++c) std::printf("|%s", std::string(widths[c] + 2, '-').c_str());
    std::printf("|\n");
    for (size_t r = 1; r < table.size(); ++r) printLine(table[r]);
    std::printf("\n%d target(s) missed, %d figure(s) not measured.\n", missed, missing);
    // Only figures with no result are returned; missed targets appear only in the summary line.
    return missing;
}
