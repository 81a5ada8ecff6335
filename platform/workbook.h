#pragma once
// The alias workbook, read with FreeXL in place of spreadsheet automation.
#include <chrono>
#include <string>

#include "base/alias_table.h"

// The reader program, built beside every program that reads the workbook.
constexpr const char* WorkbookReaderName = "rzt-workbook-reader";
// A read that takes longer is ended: start-up never waits on the workbook for more.
constexpr std::chrono::seconds WorkbookDeadline{10};

// The reader program beside the running program (needs a QCoreApplication).
std::string WorkbookReaderBesideThisProgram();

// Reads the first worksheet of the .xls workbook at path in the reader
// program, so that whatever the file does to the workbook library, this
// process goes on; the reader is ended at the deadline. Throws RztError
// naming the workbook and the cause: the file is missing, unreadable or not
// a regular file, not a readable .xls workbook, password-protected,
// damaged, without a worksheet, too slow to read, or out of memory.
AliasTable ReadAliasWorkbook(const std::string& path, const std::string& readerProgram = WorkbookReaderBesideThisProgram(),
                             std::chrono::milliseconds deadline = WorkbookDeadline);

// The message for a table that leaves rows out, as their texts would take
// more memory than RZT gives the aliases; "" for a whole table.
std::string RowsLeftOutNotice(const std::string& path, const AliasTable& table);
