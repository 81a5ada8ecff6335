// Fuzzes RZT's own workbook code in this process, where libFuzzer sees it.
// Each input is read twice: as a worksheet (its size, then per cell read the
// library's return code, the cell's type and value) that a table is built
// from, and as a reader's answer that the program decodes. Either must give
// a table or a failure naming the workbook; a table must come back unchanged
// through the answer, and the lookup's index must caption every name as a
// walk through every row does. The workbook library's
// own calls are not fuzzed: they run in the reader program, whose crashes
// the program contains.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "model/aliases.h"
#include "model/text.h"
#include "platform/workbook_reading.h"

namespace {

const std::string Path = "Aliases.xls";
// A bound on the texts that small inputs reach, so that tables are cut short.
constexpr size_t MostTextBytes = 256;

[[noreturn]] void Finding(const std::string& what)
{
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::abort();
}

void CheckFailure(const RztError& error)
{
    if (!std::string_view(error.what()).starts_with(WorkbookFailure(Path, "").what()))
        Finding(std::string("failure text: ") + error.what());
}

// The lookup as a walk through every row, in order: what the index must give.
std::string WalkEveryRow(const AliasTable& table, const std::string& name)
{
    std::string result = name;
    auto held = table.rows.begin();
    for (std::uint32_t number = 1; number <= table.rowsRead; ++number) {
        AliasRow row{number, {}, {}};
        if (held != table.rows.end() && held->number == number) row = *held++;
        if (UpperCase(CellText(table, row.name)) == result) result = CellText(table, row.nickname) + " (" + result + ")";
    }
    return result;
}

// Looks up every name the table lists, and one it does not, and compares
// each caption with the walk's.
void LookUpEveryName(const AliasTable& table)
{
    Aliases aliases;
    LoadAliases(aliases, table);
    if (aliases.AliasRowCount != static_cast<Integer>(table.rowsRead)) Finding("AliasRowCount is not the rows read");
    std::vector<std::string> names = {"NOBODY", ""};
    for (const AliasRow& row : table.rows) {
        names.push_back(UpperCase(CellText(table, row.name)));
        names.push_back(CellText(table, row.nickname) + " (" + names.back() + ")");  // a chained one
    }
    for (const std::string& name : names)
        if (AliasCaptionOf(aliases, name).plain != WalkEveryRow(table, name)) Finding("a caption the walk does not give");
}

void DecodeAnyAnswer(std::string_view bytes)
{
    AliasTable table;
    try {
        table = DecodeAnswer(bytes, Path);
    } catch (const RztError& error) {
        CheckFailure(error);
        return;
    }
    // A table that decodes is the one answer the reader sends for it.
    if (EncodeTable(table) != bytes) Finding("a decoded table encodes to other bytes");
    LookUpEveryName(table);
}

void CheckBuiltTable(const AliasTable& table, unsigned rows, unsigned short columns)
{
    const bool empty = rows == 0 || columns == 0;
    if (table.rowCount != (empty ? 1 : rows) || table.columnCount != (empty ? 1 : columns)) Finding("wrong size");
    size_t textBytes = 0;
    for (const std::string& text : table.texts) textBytes += text.size();
    if (textBytes > MostTextBytes) Finding("more text than the bound");
    std::uint32_t previous = 0;
    for (const AliasRow& row : table.rows) {
        if (row.number <= previous || row.number > table.rowsRead) Finding("rows out of order or beyond those read");
        if (row.name == AliasCell() && row.nickname == AliasCell()) Finding("an empty row is held");
        previous = row.number;
    }
    AliasTable back;
    try {
        back = DecodeAnswer(EncodeTable(table), Path);
    } catch (const RztError& error) {
        Finding(std::string("a built table does not decode: ") + error.what());
    }
    if (EncodeTable(back) != EncodeTable(table)) Finding("a table changed on its way through the answer");
    LookUpEveryName(back);
}

void BuildFromSheet(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // Mostly small sheets, which run fast; now and then the sizes at the format's edges.
    constexpr unsigned SmallSheet = 64;
    const bool atTheEdges = in.ConsumeIntegralInRange(0, 15) == 0;
    const unsigned rows = atTheEdges ? in.PickValueInArray({0u, MostSheetRows, MostSheetRows + 1})
                                     : in.ConsumeIntegralInRange(0u, SmallSheet);
    const auto columns = in.ConsumeIntegralInRange<unsigned short>(0, MostSheetColumns + 1);
    std::deque<std::string> texts;  // the library's texts live as long as the workbook
    const auto readCell = [&](unsigned row, unsigned short column, FreeXL_CellValue& value) {
        if (row >= rows || column >= columns) Finding("a cell outside the sheet was read");
        if (column > 1) Finding("a column that the lookup never reads was read");
        const int code = in.PickValueInArray({FREEXL_OK, FREEXL_OK, FREEXL_OK, FREEXL_INSUFFICIENT_MEMORY,
                                              FREEXL_INVALID_HANDLE, FREEXL_BIFF_ILLEGAL_SST_INDEX});
        value.type = in.PickValueInArray<unsigned char>({FREEXL_CELL_NULL, FREEXL_CELL_INT, FREEXL_CELL_DOUBLE,
                                                         FREEXL_CELL_TEXT, FREEXL_CELL_SST_TEXT, FREEXL_CELL_DATE,
                                                         FREEXL_CELL_DATETIME, FREEXL_CELL_TIME, 0, 255});
        if (value.type == FREEXL_CELL_INT) value.value.int_value = in.ConsumeIntegral<int>();
        else if (value.type == FREEXL_CELL_DOUBLE) value.value.double_value = in.ConsumeFloatingPoint<double>();
        else if (value.type == FREEXL_CELL_SST_TEXT && !texts.empty() && in.ConsumeBool())
            value.value.text_value = texts[in.ConsumeIntegralInRange<size_t>(0, texts.size() - 1)].c_str();  // shared
        else value.value.text_value = in.ConsumeBool() ? nullptr : texts.emplace_back(in.ConsumeRandomLengthString(64)).c_str();
        return code;
    };
    AliasTable table;
    try {
        table = BuildAliasTable(rows, columns, readCell, MostTextBytes);
    } catch (const RztError& error) {
        const std::string_view cause = error.what();
        if (cause != WorkbookDamaged && cause != WorkbookOutOfMemory) Finding("cause: " + std::string(cause));
        return;
    }
    CheckBuiltTable(table, rows, columns);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DecodeAnyAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
    BuildFromSheet(data, size);
    return 0;
}
