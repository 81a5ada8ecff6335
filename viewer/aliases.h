#pragma once
// Player aliases: the alias workbook lists names (column 1) and nicknames
// (column 2) on its first worksheet; a listed player is captioned
// "Nickname (NAME)".
#include <string>
#include <vector>

#include "session.h"

// One cell value as the workbook holds it. Formula cells read as Empty: the
// workbook reader does not evaluate them.
struct AliasCell {
    enum Kind { Empty, Text, Number, Error } kind = Empty;
    std::string text;   // Text (UTF-8), and an Error's own text such as "#N/A"
    double number = 0;  // Number
};

// The first worksheet from A1 to its last used cell; rows[0] is sheet row 1
// and every row is as wide as the used range.
struct AliasTable {
    std::vector<std::vector<AliasCell>> rows;
};

// Reads the first worksheet of the .xls workbook at path. Throws RztError
// naming the workbook and the cause: file not found, not a readable .xls
// workbook, password-protected, damaged, no worksheet or an empty first one.
AliasTable ReadAliasWorkbook(const std::string& path);

struct Aliases {
    ::AliasTable AliasTable;
    Integer AliasRowCount = 0;  // rows that AliasOf searches; 0 until a read succeeds
};

// Reads the workbook at path into aliases. Any failure leaves no usable row
// (AliasRowCount 0) and propagates for the caller to show.
void LoadAliases(Aliases& aliases, const std::string& path);

// "Nickname (NAME)" for a name that the table lists, else the name itself.
// name is compared as stored (trimmed, upper case) with each sheet name
// upper-cased but not trimmed; the first row for a name wins.
std::string AliasOf(const Aliases& aliases, const std::string& name);
