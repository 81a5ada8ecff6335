#pragma once
// The alias workbook read with FreeXL inside the process that calls it, and
// the answer that hands the table on. The reader program (app/) calls
// ReadWorkbookAnswer; the program itself starts that reader and decodes its
// answer (platform/workbook.h), so a crash of the library stays in the
// reader. Nothing here uses Qt.
#include <freexl.h>

#include <functional>
#include <string>
#include <string_view>

#include "base/alias_table.h"
#include "base/errors.h"

// The largest sheet of the .xls format.
constexpr std::uint32_t MostSheetRows = 65536;
constexpr std::uint32_t MostSheetColumns = 256;

// Causes of a failed read that the program names besides the reader's own.
constexpr const char* WorkbookDamaged = "the workbook is damaged";
constexpr const char* WorkbookOutOfMemory = "out of memory";

// The failure of a read: its message names the workbook and the cause.
RztError WorkbookFailure(const std::string& path, const std::string& cause);

// Reads the first worksheet of the workbook at path and encodes the table,
// or the cause of the failure. Throws nothing; the library may crash.
std::string ReadWorkbookAnswer(const std::string& path);

// The table an answer carries. Throws WorkbookFailure with the answer's
// cause, or WorkbookDamaged for bytes that are no complete answer.
AliasTable DecodeAnswer(std::string_view answer, const std::string& path);

// The steps of the read between the library's calls, on their own so that
// they can be fuzzed without the library.
using CellReader = std::function<int(unsigned row, unsigned short column, FreeXL_CellValue& value)>;
// The table of a sheet of these dimensions (0 x 0 for an empty one), reading
// only the columns the lookup uses, its texts within mostTextBytes. Throws
// RztError with the cause.
AliasTable BuildAliasTable(unsigned rowCount, unsigned short columnCount, const CellReader& readCell,
                           size_t mostTextBytes = MostAliasTextBytes);
std::string EncodeTable(const AliasTable& table);
std::string EncodeFailure(const std::string& cause);
