#include "model/aliases.h"

#include <algorithm>

#include "model/text.h"

namespace {

// Compares one sheet row with the result so far, which it changes on a match.
void CompareRow(const AliasRow& row, std::string& result)
{
    if (UpperCase(CellText(row.name)) == result) result = CellText(row.nickname) + " (" + result + ")";
}

}  // namespace

void LoadAliases(Aliases& aliases, AliasTable table)
{
    aliases.AliasRowCount = static_cast<Integer>(table.rowCount);
    aliases.AliasTable = std::move(table);
}

// Every row from 1 to AliasRowCount is compared, in order and always to the
// end: later rows see the changed result, which they no longer equal, so the
// first row listing a name wins. The rows the table leaves out are empty and
// match only the result "": the first of a run changes it to " ()", which no
// later empty row equals, so one comparison stands for each run.
std::string AliasOf(const Aliases& aliases, const std::string& name)
{
    const AliasTable& table = aliases.AliasTable;
    const std::uint32_t searched = std::min(static_cast<std::uint32_t>(std::max<Integer>(aliases.AliasRowCount, 0)),
                                            table.rowCount);
    const AliasRow emptyRow;
    std::string result = name;
    std::uint32_t next = 1;  // the first row not yet compared
    for (const AliasRow& row : table.rows) {
        if (row.number > searched) break;
        if (row.number > next) CompareRow(emptyRow, result);
        CompareRow(row, result);
        next = row.number + 1;
    }
    if (next <= searched) CompareRow(emptyRow, result);
    return result;
}
