#pragma once
// The alias workbook, read with FreeXL in place of spreadsheet automation.
#include <string>

#include "base/alias_table.h"

// Reads the first worksheet of the .xls workbook at path. Throws RztError
// naming the workbook and the cause: file not found, not a readable .xls
// workbook, password-protected, damaged, no worksheet or an empty first one.
AliasTable ReadAliasWorkbook(const std::string& path);
