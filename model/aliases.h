#pragma once
// Player aliases: the alias workbook lists names (column 1) and nicknames
// (column 2) on its first worksheet; a listed player is captioned
// "Nickname (NAME)".
#include <string>

#include "base/alias_table.h"
#include "model/session.h"

struct Aliases {
    ::AliasTable AliasTable;
    Integer AliasRowCount = 0;  // rows that AliasOf searches; 0 until a read succeeds
};

// Puts a workbook's table in place as the one AliasOf searches.
void LoadAliases(Aliases& aliases, AliasTable table);

// "Nickname (NAME)" for a name that the table lists, else the name itself.
// name is compared as stored (trimmed, upper case) with each sheet name
// upper-cased but not trimmed; the first row for a name wins.
std::string AliasOf(const Aliases& aliases, const std::string& name);
