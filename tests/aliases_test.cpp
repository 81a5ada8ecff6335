#include "model/aliases.h"
#include "platform/workbook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"

namespace {

const std::string FixtureDir = RZT_TEST_DATA_DIR "/aliases/";

AliasCell Text(const std::string& text) { return {AliasCell::Text, text, 0}; }
AliasCell Number(double number) { return {AliasCell::Number, {}, number}; }
AliasCell ErrorValue(const std::string& text) { return {AliasCell::Error, text, 0}; }
AliasCell Empty() { return {}; }

Aliases Table(std::vector<std::vector<AliasCell>> rows)
{
    Aliases aliases;
    aliases.AliasRowCount = static_cast<Integer>(rows.size());
    aliases.AliasTable.rows = std::move(rows);
    return aliases;
}

struct Case {
    std::string name;
    std::string caption;
};

void ExpectCaptions(const Aliases& aliases, const std::vector<Case>& cases)
{
    for (const Case& c : cases) EXPECT_EQ(AliasOf(aliases, c.name), c.caption) << "name \"" << c.name << "\"";
}

}  // namespace

TEST(AliasOf, MatchesStoredNamesAgainstUpperCasedSheetNames)
{
    Aliases aliases = Table({
        {Text("Alice"), Text("Ali"), Text("further columns are ignored")},
        {Text("bOb "), Text("Bobby")},
        {Text("Carol"), Text("Caz")},
        {Text("CAROL"), Text("Second")},
        {Number(42), Text("The Answer")},
        {Number(3.5), Text("Half")},
        {Text("Dave"), Number(7.25)},
        {Empty(), Text("Nobody")},
        {Text("Frank"), Empty()},
        {Text("Gina")},
        {Text("Hal"), ErrorValue("#N/A")},
        {Text("\xC3\xA9va"), Text("Eva")},
        {Text("Ann"), Text("ZED")},
        {Text("zed (ann)"), Text("Chained")},
    });
    ExpectCaptions(aliases, {
        {"ALICE", "Ali (ALICE)"},
        {"Alice", "Alice"},  // stored names are upper case; the comparison is exact
        {"BOB", "BOB"},      // the sheet's trailing blank is kept, so it never matches
        {"BOB ", "Bobby (BOB )"},
        {"CAROL", "Caz (CAROL)"},  // the first of two rows wins
        {"42", "The Answer (42)"},
        {"3.5", "Half (3.5)"},
        {"DAVE", "7.25 (DAVE)"},
        {"", "Nobody ()"},  // an empty name cell reads as the empty text
        {"FRANK", " (FRANK)"},
        {"GINA", " (GINA)"},  // a row narrower than two columns
        {"HAL", "#N/A (HAL)"},
        {"\xC3\x89VA", "\xC3\x89VA"},  // only a to z change case
        {"\xC3\xA9VA", "Eva (\xC3\xA9VA)"},
        {"ANN", "Chained (ZED (ANN))"},  // later rows see the changed result
        {"EVE", "EVE"},
    });
}

TEST(AliasOf, ShowsNumbersAsWritten)
{
    Aliases aliases = Table({
        {Text("A"), Number(42)},
        {Text("B"), Number(-3)},
        {Text("C"), Number(0.1 + 0.2)},
        {Text("D"), Number(1234567)},
        {Text("E"), Number(123456789012345.0)},
        {Text("F"), Number(0)},
    });
    ExpectCaptions(aliases, {
        {"A", "42 (A)"},
        {"B", "-3 (B)"},
        {"C", "0.3 (C)"},
        {"D", "1234567 (D)"},
        {"E", "123456789012345 (E)"},
        {"F", "0 (F)"},
    });
}

TEST(AliasOf, SearchesOnlyAliasRowCountRows)
{
    Aliases aliases = Table({{Text("Alice"), Text("Ali")}, {Text("Bob"), Text("Bobby")}});

    aliases.AliasRowCount = 0;
    EXPECT_EQ(AliasOf(aliases, "ALICE"), "ALICE");

    aliases.AliasRowCount = 1;
    EXPECT_EQ(AliasOf(aliases, "ALICE"), "Ali (ALICE)");
    EXPECT_EQ(AliasOf(aliases, "BOB"), "BOB");

    aliases.AliasRowCount = 5;  // more than the table holds: never read past it
    EXPECT_EQ(AliasOf(aliases, "BOB"), "Bobby (BOB)");
}

TEST(ReadAliasWorkbook, ReadsTheFirstSheetsUsedRange)
{
    AliasTable table = ReadAliasWorkbook(FixtureDir + "aliases.xls");

    ASSERT_EQ(table.rows.size(), 10u);
    for (const auto& row : table.rows) ASSERT_EQ(row.size(), 3u);
    const auto& rows = table.rows;
    EXPECT_EQ(rows[0][2].kind, AliasCell::Text);
    EXPECT_EQ(rows[0][2].text, "extra");
    EXPECT_EQ(rows[1][0].text, "bOb ");
    EXPECT_EQ(rows[4][0].kind, AliasCell::Number);
    EXPECT_EQ(rows[4][0].number, 42);
    EXPECT_EQ(rows[5][1].kind, AliasCell::Number);
    EXPECT_EQ(rows[5][1].number, 7.25);
    EXPECT_EQ(rows[6][0].kind, AliasCell::Empty);
    for (const AliasCell& cell : rows[7]) EXPECT_EQ(cell.kind, AliasCell::Empty);
    EXPECT_EQ(rows[9][1].text, "Gigi");
}

TEST(LoadAliases, CaptionsPlayersFromTheWorkbook)
{
    Aliases aliases;
    LoadAliases(aliases, ReadAliasWorkbook(FixtureDir + "aliases.xls"));

    EXPECT_EQ(aliases.AliasRowCount, 10);
    ExpectCaptions(aliases, {
        {"ALICE", "Ali (ALICE)"},
        {"BOB", "BOB"},
        {"CAROL", "Caz (CAROL)"},
        {"42", "The Answer (42)"},
        {"DAVE", "7.25 (DAVE)"},
        {"FRANK", " (FRANK)"},
        {"GINA", "Gigi (GINA)"},  // rows after an empty one still count
        {"EVE", "EVE"},           // listed on the second sheet only
    });
}

TEST(LoadAliases, FailureNamesTheWorkbookAndLeavesNoAliases)
{
    const std::vector<Case> failures = {
        {"missing.xls", "file not found"},
        {"not_xls.xls", "not a readable .xls workbook"},
        {"corrupt.xls", "not a readable .xls workbook"},
        {"protected.xls", "the workbook is password-protected"},
        {"empty_first_sheet.xls", "its first worksheet is empty"},
    };
    for (const Case& failure : failures) {
        const std::string path = FixtureDir + failure.name;
        Aliases aliases;
        try {
            LoadAliases(aliases, ReadAliasWorkbook(path));
            ADD_FAILURE() << path << " loaded";
        } catch (const RztError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Cannot read the alias workbook \"" + path + "\": " + failure.caption);
        }
        EXPECT_EQ(aliases.AliasRowCount, 0) << path;
        EXPECT_EQ(AliasOf(aliases, "ALICE"), "ALICE") << path;
    }
}
