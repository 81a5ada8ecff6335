#pragma once
// Player aliases: the alias workbook lists names (column 1) and nicknames
// (column 2) on its first worksheet; a listed player is captioned
// "Nickname (NAME)".
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/alias_table.h"
#include "model/session.h"

struct Aliases {
    AliasTable Sheet;           // the workbook's first worksheet, as read
    Integer AliasRowCount = 0;  // rows that AliasOf searches; 0 until a read succeeds
    // The lookup's index, made by LoadAliases: each upper-cased name with the
    // places in Sheet.rows of the rows that list it, in sheet order.
    std::unordered_map<std::string, std::vector<std::uint32_t>> RowsByName;
    std::uint32_t FirstEmptyRow = 0;  // the first row read that Sheet.rows leaves out; 0 when none
};

// Puts a workbook's table in place as the one AliasOf searches.
void LoadAliases(Aliases& aliases, AliasTable table);

// A player's caption: plain, as later rows of the sheet compare it, and as
// shown, each inserted text (nickname, name) isolated from the direction of
// the text around it by U+2068 ... U+2069.
struct AliasCaption {
    std::string plain;
    std::string shown;
};

// "Nickname (NAME)" for a name that the table lists, else the name itself.
// name is compared as stored (trimmed, upper case) with each sheet name
// upper-cased but not trimmed; the first row for a name wins, and the rows
// after it compare the changed caption.
AliasCaption AliasCaptionOf(const Aliases& aliases, const std::string& name);
// The caption as shown.
std::string AliasOf(const Aliases& aliases, const std::string& name);
