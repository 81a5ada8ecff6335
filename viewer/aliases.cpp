/*
 * Reads the first worksheet of an .xls workbook through freexl into an AliasTable and looks names
 * up in it. OpenWorkbook ties the handle to freexl_close before any check, so each Fail after it
 * still releases the workbook. CheckRead and Fail turn library codes into an RztError that names
 * the path and a cause. ReadAliasWorkbook checks the password state and sheet count, selects sheet
 * 0, sizes the table to the used range and converts every cell. LoadAliases clears the aliases
 * before reading, so AliasOf searches no row after a failed read.
 */
#include "aliases.h"

#include <freexl.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "errors.h"
#include "text.h"

namespace {

// Causes named in the read failure's message.
constexpr const char* FileNotFound = "file not found";
constexpr const char* NotAnXlsWorkbook = "not a readable .xls workbook";
constexpr const char* OutOfMemory = "out of memory";
constexpr const char* PasswordProtected = "the workbook is password-protected";
constexpr const char* Damaged = "the workbook is damaged";
constexpr const char* NoWorksheet = "the workbook has no worksheet";
constexpr const char* EmptyFirstSheet = "its first worksheet is empty";

constexpr int NameColumn = 1;
constexpr int NicknameColumn = 2;
// Numbers show as a person reads them: "42", "3.5", "0.3".
constexpr int NumberDigits = 15;

using Workbook = std::unique_ptr<const void, int (*)(const void*)>;

// Never returns, so code after a failing check runs only when the check passed; the path is quoted
// in the message.
[[noreturn]] void Fail(const std::string& path, const std::string& cause)
{
    throw RztError("Cannot read the alias workbook \"" + path + "\": " + cause);
}

const char* OpenFailureCause(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND: return FileNotFound;
    case FREEXL_INSUFFICIENT_MEMORY: return OutOfMemory;
    default: return NotAnXlsWorkbook;
    }
}

Workbook OpenWorkbook(const std::string& path)
{
    const void* handle = nullptr;
    int code = freexl_open(path.c_str(), &handle);
    Workbook workbook(handle, freexl_close);  // closed even when the open fails
    if (code != FREEXL_OK) Fail(path, OpenFailureCause(code));
    // An encrypted workbook opens "successfully" as no workbook at all.
    if (!workbook) Fail(path, PasswordProtected);
    return workbook;
}

// Out-of-memory is told apart; every other non-OK code from a read is reported as a damaged
// workbook.
void CheckRead(int code, const std::string& path)
{
    if (code == FREEXL_INSUFFICIENT_MEMORY) Fail(path, OutOfMemory);
    if (code != FREEXL_OK) Fail(path, Damaged);
}

unsigned WorkbookInfo(const Workbook& workbook, unsigned short what, const std::string& path)
{
    unsigned info = 0;
    CheckRead(freexl_get_info(workbook.get(), what, &info), path);
    return info;
}

// Integers widen to double so both numeric types become Number; text, date and time cells take the
// text pointer, a null one becoming ""; every other type becomes an Empty cell.
AliasCell ToAliasCell(const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT: return {AliasCell::Number, {}, static_cast<double>(value.value.int_value)};
    case FREEXL_CELL_DOUBLE: return {AliasCell::Number, {}, value.value.double_value};
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return {AliasCell::Text, value.value.text_value ? value.value.text_value : "", 0};
    default: return {};
    }
}

// General format with 15 significant digits: 42.0 gives "42", 3.5 gives "3.5", and
// 0.30000000000000004 gives "0.3" because the binary tail falls past digit 15; sign, point and
// exponent fit in 32 bytes.
std::string NumberText(double number)
{
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, NumberDigits).ptr;
    return std::string(buffer, end);
}

std::string CellText(const AliasCell& cell)
{
    switch (cell.kind) {
    case AliasCell::Text:
    case AliasCell::Error: return cell.text;
    case AliasCell::Number: return NumberText(cell.number);
    case AliasCell::Empty: break;
    }
    return {};
}

// A row of the used range is as wide as the range; a missing column reads as empty.
std::string CellText(const std::vector<AliasCell>& row, int column)
{
    // column is 1-based: column 2 on a one-cell row fails the bound and yields "".
    return static_cast<size_t>(column) <= row.size() ? CellText(row[column - 1]) : std::string();
}

}  // namespace

AliasTable ReadAliasWorkbook(const std::string& path)
{
    Workbook workbook = OpenWorkbook(path);
    if (WorkbookInfo(workbook, FREEXL_BIFF_PASSWORD, path) == FREEXL_BIFF_OBFUSCATED) Fail(path, PasswordProtected);
    if (WorkbookInfo(workbook, FREEXL_BIFF_SHEET_COUNT, path) == 0) Fail(path, NoWorksheet);
    // Only sheet 0 is read; it must be selected before the dimension and cell queries, which act
    // on the selected sheet.
    CheckRead(freexl_select_active_worksheet(workbook.get(), 0), path);

    // The counts of the used range, A1 to the last used cell.
    unsigned rowCount = 0;
    unsigned short columnCount = 0;
    CheckRead(freexl_worksheet_dimensions(workbook.get(), &rowCount, &columnCount), path);
    // Zero in either count means no used cell, reported as a failure rather than returned as an
    // empty table.
    if (rowCount == 0 || columnCount == 0) Fail(path, EmptyFirstSheet);

    AliasTable table;
    // freexl indexes from 0, so rows[0] is sheet row 1; every row starts as columnCount Empty
    // cells.
    table.rows.assign(rowCount, std::vector<AliasCell>(columnCount));
    for (unsigned row = 0; row < rowCount; ++row)
        for (unsigned short column = 0; column < columnCount; ++column) {
            FreeXL_CellValue value;
            // One unreadable cell fails the whole read; no partial table is returned.
            CheckRead(freexl_get_cell_value(workbook.get(), row, column, &value), path);
            table.rows[row][column] = ToAliasCell(value);
        }
    return table;
}

void LoadAliases(Aliases& aliases, const std::string& path)
{
    aliases = {};  // no usable row unless this read succeeds
    AliasTable table = ReadAliasWorkbook(path);
    // The count is taken before the move, which leaves table's rows unspecified.
    aliases.AliasRowCount = static_cast<Integer>(table.rows.size());
    aliases.AliasTable = std::move(table);
}

std::string AliasOf(const Aliases& aliases, const std::string& name)
{
    const auto& rows = aliases.AliasTable.rows;
    // Clamps AliasRowCount to 0..rows.size(): a negative count searches nothing and a large one
    // never reads past the table.
    const size_t rowCount = std::min(static_cast<size_t>(std::max<Integer>(aliases.AliasRowCount, 0)), rows.size());
    // With a row ("ALICE", "Ally") and name "ALICE", result becomes "Ally (ALICE)".
    std::string result = name;
    // No stop at a match: later rows are compared with the changed result,
    // which they no longer equal, so the first row listing a name wins.
    for (size_t i = 0; i < rowCount; ++i)
        if (UpperCase(CellText(rows[i], NameColumn)) == result)
            result = CellText(rows[i], NicknameColumn) + " (" + result + ")";
    return result;
}
