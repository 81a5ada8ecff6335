#include "model/aliases.h"

#include <algorithm>

#include "model/text.h"

namespace {

constexpr int NameColumn = 1;
constexpr int NicknameColumn = 2;

// A row of the used range is as wide as the range; a missing column reads as empty.
std::string CellText(const std::vector<AliasCell>& row, int column)
{
    return static_cast<size_t>(column) <= row.size() ? CellText(row[column - 1]) : std::string();
}

}  // namespace

void LoadAliases(Aliases& aliases, AliasTable table)
{
    aliases.AliasRowCount = static_cast<Integer>(table.rows.size());
    aliases.AliasTable = std::move(table);
}

std::string AliasOf(const Aliases& aliases, const std::string& name)
{
    const auto& rows = aliases.AliasTable.rows;
    const size_t rowCount = std::min(static_cast<size_t>(std::max<Integer>(aliases.AliasRowCount, 0)), rows.size());
    std::string result = name;
    // No stop at a match: later rows are compared with the changed result,
    // which they no longer equal, so the first row listing a name wins.
    for (size_t i = 0; i < rowCount; ++i)
        if (UpperCase(CellText(rows[i], NameColumn)) == result)
            result = CellText(rows[i], NicknameColumn) + " (" + result + ")";
    return result;
}
