#pragma once
// One worksheet of the alias workbook as the platform's workbook reader hands
// it over and the alias lookup reads it.
#include <charconv>
#include <string>
#include <vector>

// One cell value as the workbook holds it. Formula cells read as Empty: the
// workbook reader does not evaluate them.
struct AliasCell {
    enum Kind { Empty, Text, Number, Error } kind = Empty;
    std::string text;   // Text (UTF-8), and an Error's own text such as "#N/A"
    double number = 0;  // Number

    bool operator==(const AliasCell&) const = default;
};

// The first worksheet from A1 to its last used cell; rows[0] is sheet row 1
// and every row is as wide as the used range.
struct AliasTable {
    std::vector<std::vector<AliasCell>> rows;

    bool operator==(const AliasTable&) const = default;
};

// Numbers show as a person reads them: "42", "3.5", "0.3".
inline std::string NumberText(double number)
{
    constexpr int NumberDigits = 15;
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, NumberDigits).ptr;
    return std::string(buffer, end);
}

// A cell as text: a number as a person reads it, an empty cell empty.
inline std::string CellText(const AliasCell& cell)
{
    switch (cell.kind) {
    case AliasCell::Text:
    case AliasCell::Error: return cell.text;
    case AliasCell::Number: return NumberText(cell.number);
    case AliasCell::Empty: break;
    }
    return {};
}
