#pragma once
// The alias workbook's first worksheet as the platform's workbook reader
// hands it over and the alias lookup reads it.
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

// One cell value as the workbook holds it. Formula cells read as Empty: the
// workbook library gives no value for them.
struct AliasCell {
    enum Kind { Empty, Text, Number, Error } kind = Empty;
    std::uint32_t text = 0;  // Text (UTF-8) and an Error's own text such as "#N/A": its index in the table's texts
    double number = 0;       // Number

    bool operator==(const AliasCell&) const = default;
};

// A sheet row in columns A (a player's name) and B (the nickname), the only
// two that the lookup reads.
struct AliasRow {
    std::uint32_t number = 0;  // the sheet's row number, from 1
    AliasCell name;
    AliasCell nickname;

    bool operator==(const AliasRow&) const = default;
};

// The used range, A1 to the last used cell, by its size and its rows that
// hold a name or a nickname, in sheet order; every other row read is empty.
// Kept sparse so that one stray cell far down or to the right costs nothing,
// and each text once however many cells hold it.
struct AliasTable {
    std::uint32_t rowCount = 0;
    std::uint32_t columnCount = 0;
    // Rows 1 to rowsRead were read; the rest were left out, as their texts
    // would take more memory than any alias list needs.
    std::uint32_t rowsRead = 0;
    std::vector<std::string> texts;  // each text once
    std::vector<AliasRow> rows;

    bool operator==(const AliasTable&) const = default;
};

// The most text, in bytes, that a table holds; rows past it are left out.
// A list of thousands of players takes well under a hundredth of it.
constexpr std::size_t MostAliasTextBytes = 8 << 20;

// Numbers show as a person reads them: "42", "3.5", "0.3".
inline std::string NumberText(double number)
{
    constexpr int NumberDigits = 15;
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, NumberDigits).ptr;
    return std::string(buffer, end);
}

// A cell of the table as text: a number as a person reads it, an empty cell
// empty.
inline std::string CellText(const AliasTable& table, const AliasCell& cell)
{
    switch (cell.kind) {
    case AliasCell::Text:
    case AliasCell::Error: return cell.text < table.texts.size() ? table.texts[cell.text] : std::string();
    case AliasCell::Number: return NumberText(cell.number);
    case AliasCell::Empty: break;
    }
    return {};
}
