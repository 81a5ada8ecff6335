#include "model/aliases.h"
#include "platform/workbook.h"
#include "platform/workbook_reading.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "model/text.h"
#include "tests/aliases/xls_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string FixtureDir = RZT_TEST_DATA_DIR "/aliases/";

// A cell as a test writes it: its text in place.
struct Value {
    AliasCell::Kind kind = AliasCell::Empty;
    std::string text;
    double number = 0;

    bool operator==(const Value&) const = default;
};
Value Text(const std::string& text) { return {AliasCell::Text, text, 0}; }
Value Number(double number) { return {AliasCell::Number, {}, number}; }
Value ErrorValue(const std::string& text) { return {AliasCell::Error, text, 0}; }
Value Empty() { return {}; }

struct Row {
    std::uint32_t number;
    Value name, nickname;

    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.number << ": \"" << row.name.text << "\" " << row.name.number << " / \"" << row.nickname.text
               << "\" " << row.nickname.number;
}

// A table of these rows, all read, their texts held once.
AliasTable TableOf(std::uint32_t rowCount, std::uint32_t columnCount, const std::vector<Row>& rows)
{
    AliasTable table{rowCount, columnCount, rowCount, {}, {}};
    const auto cell = [&](const Value& value) {
        AliasCell cell{value.kind, 0, value.number};
        if (value.kind == AliasCell::Text || value.kind == AliasCell::Error) {
            const auto known = std::find(table.texts.begin(), table.texts.end(), value.text);
            cell.text = static_cast<std::uint32_t>(known - table.texts.begin());
            if (known == table.texts.end()) table.texts.push_back(value.text);
        }
        return cell;
    };
    for (const Row& row : rows) table.rows.push_back({row.number, cell(row.name), cell(row.nickname)});
    return table;
}

// The table's rows with their texts in place.
std::vector<Row> RowsOf(const AliasTable& table)
{
    const auto value = [&](const AliasCell& cell) {
        return Value{cell.kind, cell.kind == AliasCell::Number ? "" : CellText(table, cell),
                     cell.kind == AliasCell::Number ? cell.number : 0};
    };
    std::vector<Row> rows;
    for (const AliasRow& row : table.rows) rows.push_back({row.number, value(row.name), value(row.nickname)});
    return rows;
}

// The lookup over a table of these rows, 1 on, each a name and a nickname.
Aliases Table(const std::vector<std::vector<Value>>& rows)
{
    std::vector<Row> numbered;
    for (std::uint32_t i = 0; i < rows.size(); ++i)
        numbered.push_back({i + 1, rows[i].size() > 0 ? rows[i][0] : Empty(), rows[i].size() > 1 ? rows[i][1] : Empty()});
    Aliases aliases;
    LoadAliases(aliases, TableOf(static_cast<std::uint32_t>(rows.size()), 2, numbered));
    return aliases;
}

struct Case {
    std::string name;
    std::string caption;
};

// Compares the plain captions, the ones later rows match against; the test
// of the isolates looks at the shown ones.
void ExpectCaptions(const Aliases& aliases, const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(AliasCaptionOf(aliases, c.name).plain, c.caption) << "name \"" << c.name << "\"";
}

// The reader program, found beside the running program as the program finds it.
std::string Reader()
{
    static int argc = 1;
    static char name[] = "rzt_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return WorkbookReaderBesideThisProgram();
}

// A failing read's message, or "" when the read succeeds.
std::string FailureOf(const std::string& path, const std::string& reader = Reader(),
                      std::chrono::milliseconds deadline = WorkbookDeadline)
{
    try {
        Aliases aliases;
        LoadAliases(aliases, ReadAliasWorkbook(path, reader, deadline));
        return "";
    } catch (const RztError& error) {
        return error.what();
    }
}

std::string Failure(const std::string& path, const std::string& cause)
{
    return "Cannot read the alias workbook \"" + path + "\": " + cause;
}

constexpr const char* LibraryReadNothing = "it is damaged, or in a form the workbook library cannot read";

// Ends the test run if a read blocks, so that a regression fails instead of hanging.
struct Deadline {
    Deadline() { alarm(60); }
    ~Deadline() { alarm(0); }
};

// A folder of its own per test, removed after it.
class Folder {
public:
    Folder() : path_(fs::temp_directory_path() / ("rzt-aliases-" + std::to_string(getpid())))
    {
        fs::remove_all(path_);
        fs::create_directory(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // A program that runs these shell lines with the reader's arguments.
    std::string Script(const std::string& name, const std::string& lines) const
    {
        const std::string path = *this / name;
        std::ofstream(path) << "#!/bin/sh\n" << lines << "\n";
        fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        return path;
    }

private:
    fs::path path_;
};

}  // namespace

TEST(AliasOf, MatchesStoredNamesAgainstUpperCasedSheetNames)
{
    Aliases aliases = Table({
        {Text("Alice"), Text("Ali")},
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
        {"GINA", " (GINA)"},  // a row without a nickname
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
    ExpectCaptions(aliases, {{"ALICE", "ALICE"}});

    aliases.AliasRowCount = 1;
    ExpectCaptions(aliases, {{"ALICE", "Ali (ALICE)"}, {"BOB", "BOB"}});

    aliases.AliasRowCount = 5;  // more than the table holds: never read past it
    ExpectCaptions(aliases, {{"BOB", "Bobby (BOB)"}});
}

// A table that leaves its empty rows out captions every name as the same
// table holding them does.
TEST(AliasOf, RowsLeftOutReadAsEmptyRows)
{
    const std::vector<std::vector<Value>> dense = {
        {}, {Text(" ()"), Text("Paren")}, {Text("Ann"), Text("Annie")}, {}, {}, {Empty(), Text("Nobody")}, {}, {},
    };
    const Aliases withEmptyRows = Table(dense);
    AliasTable sparseTable = withEmptyRows.Sheet;
    std::erase_if(sparseTable.rows, [](const AliasRow& row) { return row.name == AliasCell() && row.nickname == AliasCell(); });
    ASSERT_EQ(sparseTable.rows.size(), 3u);
    for (const std::uint32_t searched : {0u, 1u, 2u, 3u, 5u, 6u, 8u}) {
        Aliases sparse, dense = withEmptyRows;
        LoadAliases(sparse, sparseTable);
        sparse.AliasRowCount = dense.AliasRowCount = static_cast<Integer>(searched);
        for (const char* name : {"", " ()", "ANN", "PAREN ( ())", "EVE"})
            EXPECT_EQ(AliasOf(sparse, name), AliasOf(dense, name)) << "\"" << name << "\" in " << searched << " rows";
    }
    EXPECT_EQ(AliasCaptionOf(withEmptyRows, "").plain, "Paren ( ())");  // row 1 is empty, then row 2 lists " ()"
}

// The lookup as a walk through every row from 1 to AliasRowCount, in order:
// the meaning that the lookup's index keeps.
std::string WalkEveryRow(const Aliases& aliases, const std::string& name)
{
    const AliasTable& table = aliases.Sheet;
    const auto searched = std::min(static_cast<std::uint32_t>(std::max(aliases.AliasRowCount, 0)), table.rowsRead);
    std::string result = name;
    auto held = table.rows.begin();
    for (std::uint32_t number = 1; number <= searched; ++number) {
        AliasRow row{number, {}, {}};
        if (held != table.rows.end() && held->number == number) row = *held++;
        if (UpperCase(CellText(table, row.name)) == result) result = CellText(table, row.nickname) + " (" + result + ")";
    }
    return result;
}

// Tables of few texts, so that names repeat, chain into each other and
// match empty rows, give the walk's captions.
TEST(AliasOf, GivesTheCaptionsOfAWalkThroughEveryRow)
{
    const std::vector<Value> names = {Empty(), Text(""), Text("a"), Text("A"), Text("b"), Text("x (A)"), Text("X (A)"),
                                      Text("y (x (A))"), Text("x ()"), Text(" (A)"), Number(1), Text("1")};
    const std::vector<Value> nicknames = {Empty(), Text(""), Text("x"), Text("y"), Text("A"), Number(1)};
    const std::vector<std::string> lookedUp = {"", "A", "B", "1", "X (A)", "x (A)", "Y (X (A))", "Q"};
    std::mt19937 random(17);
    const auto pick = [&](const auto& values) { return values[random() % values.size()]; };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::vector<Value>> rows(1 + random() % 12);
        for (auto& row : rows)
            if (random() % 4 != 0) row = {pick(names), pick(nicknames)};
        Aliases aliases = Table(rows);
        AliasTable sparse = aliases.Sheet;
        std::erase_if(sparse.rows, [](const AliasRow& row) { return row.name == AliasCell() && row.nickname == AliasCell(); });
        LoadAliases(aliases, sparse);
        aliases.AliasRowCount = static_cast<Integer>(random() % (rows.size() + 2));
        for (const std::string& name : lookedUp)
            ASSERT_EQ(AliasCaptionOf(aliases, name).plain, WalkEveryRow(aliases, name))
                << "round " << round << ", name \"" << name << "\"";
    }
}

// Each inserted text is isolated, so no control inside it turns the text
// around it; later rows still match the plain caption.
TEST(AliasOf, IsolatesTheNicknameAndTheName)
{
    const std::string Fsi = "\u2068", Pdi = "\u2069", Rli = "\u2067", Rlo = "\u202E";
    const auto isolated = [&](const std::string& text) { return Fsi + text + Pdi; };
    const Aliases aliases = Table({
        {Text("Ann"), Text("ZED")},
        {Text("zed (ann)"), Text("Chained")},
        {Text("Bob"), Text(Rlo + "ybbob")},
        {Text("Cy"), Text(Pdi + Rlo + "yc")},  // an isolate end of its own would end the nickname's early
        {Text("Di"), Text(Rli + "id")},        // an isolate left open would take in the rest
        {Text(Rlo + "eve"), Text("Eve")},
    });
    const std::vector<Case> shown = {
        {"ANN", isolated("Chained") + " (" + isolated(isolated("ZED") + " (" + isolated("ANN") + ")") + ")"},
        {"BOB", isolated(Rlo + "ybbob") + " (" + isolated("BOB") + ")"},
        {"CY", isolated(Rlo + "yc") + " (" + isolated("CY") + ")"},
        {"DI", isolated(Rli + "id" + Pdi) + " (" + isolated("DI") + ")"},
        {Rlo + "EVE", isolated("Eve") + " (" + isolated(Rlo + "EVE") + ")"},
        {"FAY", "FAY"},  // a name alone inserts nothing
    };
    for (const Case& c : shown) EXPECT_EQ(AliasOf(aliases, c.name), c.caption) << c.name;
    EXPECT_EQ(AliasCaptionOf(aliases, "ANN").plain, "Chained (ZED (ANN))");
}

TEST(ReadAliasWorkbook, ReadsTheFirstSheetsNamesAndNicknames)
{
    const AliasTable table = ReadAliasWorkbook(FixtureDir + "aliases.xls", Reader());

    EXPECT_EQ(table.rowCount, 10u);
    EXPECT_EQ(table.columnCount, 3u);
    EXPECT_EQ(table.rowsRead, 10u);
    const std::vector<Row> rows = {
        {1, Text("Alice"), Text("Ali")},
        {2, Text("bOb "), Text("Bobby")},
        {3, Text("Carol"), Text("Caz")},
        {4, Text("CAROL"), Text("Second")},
        {5, Number(42), Text("The Answer")},
        {6, Text("Dave"), Number(7.25)},
        {7, Empty(), Text("Nobody")},
        {9, Text("Frank"), Empty()},  // row 8 is empty
        {10, Text("Gina"), Text("Gigi")},
    };
    EXPECT_EQ(RowsOf(table), rows);
}

// A folder name that is no UTF-8 reaches the reader as its bytes.
TEST(ReadAliasWorkbook, ReadsUnderAFolderWhoseNameIsNoUtf8)
{
    const Folder folder;
    const std::string home = folder / "j\xF6rg";
    fs::create_directory(home);
    const std::string path = home + "/Aliases.xls";
    fs::copy_file(FixtureDir + "aliases.xls", path);
    EXPECT_EQ(ReadAliasWorkbook(path, Reader()), ReadAliasWorkbook(FixtureDir + "aliases.xls", Reader()));
}

TEST(ReadAliasWorkbook, SheetsWithoutUsableRows)
{
    struct Sheet {
        std::string file;
        std::uint32_t rowCount, columnCount;
        std::vector<Row> rows;
    };
    const std::vector<Sheet> sheets = {
        {"empty_first_sheet.xls", 1, 1, {}},  // the used range is the one empty cell A1
        {"stray_cell.xls", 65536, 256, {{1, Text("Alice"), Text("Ali")}}},  // the stray cell lies beyond column B
        // The workbook library gives no value for a formula cell.
        {"formula.xls", 2, 2, {{1, Text("Alice"), Empty()}, {2, Text("Bob"), Empty()}}},
    };
    for (const Sheet& sheet : sheets) {
        const AliasTable table = ReadAliasWorkbook(FixtureDir + sheet.file, Reader());
        EXPECT_EQ(table, TableOf(sheet.rowCount, sheet.columnCount, sheet.rows)) << sheet.file;
    }
}

TEST(LoadAliases, CaptionsPlayersFromTheWorkbook)
{
    Aliases aliases;
    LoadAliases(aliases, ReadAliasWorkbook(FixtureDir + "aliases.xls", Reader()));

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

    LoadAliases(aliases, ReadAliasWorkbook(FixtureDir + "empty_first_sheet.xls", Reader()));
    EXPECT_EQ(aliases.AliasRowCount, 1);
    ExpectCaptions(aliases, {{"ALICE", "ALICE"}, {"EVE", "EVE"}});
}

TEST(LoadAliases, FailureNamesTheWorkbookAndItsCause)
{
    const Deadline deadline;
    const Folder folder;
    const std::string pipe = folder / "pipe.xls";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string loop = folder / "loop.xls";
    fs::create_symlink(loop, loop);

    const std::vector<Case> failures = {
        {FixtureDir + "missing.xls", "file not found"},
        {FixtureDir + "not_xls.xls", "not a readable .xls workbook"},
        {FixtureDir + "corrupt.xls", "not a readable .xls workbook"},
        {FixtureDir + "protected.xls", "the workbook is password-protected"},
        {FixtureDir + "long_cell.xls", LibraryReadNothing},
        {FixtureDir, "it is not a regular file"},
        {pipe, "it is not a regular file"},  // opening it would wait for a writer
        {loop, "its path is a loop of symbolic links"},
    };
    for (const Case& failure : failures) {
        Aliases aliases;
        try {
            LoadAliases(aliases, ReadAliasWorkbook(failure.name, Reader()));
            ADD_FAILURE() << failure.name << " loaded";
        } catch (const RztError& error) {
            EXPECT_EQ(error.what(), Failure(failure.name, failure.caption));
        }
        EXPECT_EQ(aliases.AliasRowCount, 0) << failure.name;
        EXPECT_EQ(AliasOf(aliases, "ALICE"), "ALICE") << failure.name;
    }
}

TEST(ReadAliasWorkbook, AnUnreadableFileIsNoMissingOne)
{
    const Folder folder;
    const std::string path = folder / "Aliases.xls";
    fs::copy_file(FixtureDir + "aliases.xls", path);
    fs::permissions(path, fs::perms::none);
    fs::permissions(folder / "", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // Root reads any file, so the reader runs as nobody there.
    const std::string reader = geteuid() != 0 ? Reader()
        : folder.Script("as-nobody", "exec setpriv --reuid=nobody --regid=nogroup --clear-groups " + Reader() + " \"$@\"");
    EXPECT_EQ(FailureOf(path, reader), Failure(path, "permission denied"));
}

TEST(ReadAliasWorkbook, AReaderPastTheDeadlineIsEndedAndLeavesNoProcess)
{
    const Deadline deadline;
    const Folder folder;
    const std::string pidFile = folder / "pid";
    const std::string reader = folder.Script("hangs", "echo $$ > " + pidFile + "\nexec sleep 600");
    const std::string path = FixtureDir + "aliases.xls";

    EXPECT_EQ(FailureOf(path, reader, 2s), Failure(path, "reading it took longer than 2 seconds"));
    pid_t pid = 0;
    ASSERT_TRUE(std::ifstream(pidFile) >> pid);
    EXPECT_EQ(kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

#ifdef __linux__
// Whether the process is gone, or gone but for its exit status.
bool Ended(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText, name, state;
    return !(stat >> pidText >> name >> state) || state == "Z";
}

TEST(ReadAliasWorkbook, AReaderEndsWithTheProcessThatWaitsForIt)
{
    const Deadline deadline;
    const Folder folder;
    const std::string pidFile = folder / "pid";
    const std::string reader = folder.Script("hangs", "echo $$ > " + pidFile + ".new\nmv " + pidFile + ".new " +
                                                          pidFile + "\nexec sleep 120");
    const std::string path = FixtureDir + "aliases.xls";
    Reader();  // the application object exists before the fork
    const pid_t waiter = fork();
    ASSERT_GE(waiter, 0);
    if (waiter == 0) {
        FailureOf(path, reader, 600s);
        _exit(0);
    }
    pid_t pid = 0;
    while (!(std::ifstream(pidFile) >> pid)) usleep(10000);
    kill(waiter, SIGKILL);
    waitpid(waiter, nullptr, 0);
    while (!Ended(pid)) usleep(10000);  // the test's deadline fails a reader left behind
    SUCCEED();
}
#endif

// 65,536 names that all refer to one shared 16,384-character text: the
// reader's answer and the table hold that text once.
TEST(ReadAliasWorkbook, HoldsATextThatManyCellsShareOnce)
{
    const Folder folder;
    const std::string path = folder / "Aliases.xls";
    const std::string longName(16384, 'N');
    xls::Workbook book;
    book.sharedTexts = {std::u16string(longName.begin(), longName.end()), u"Nick"};
    for (std::uint32_t row = 0; row < MostSheetRows; ++row) book.Shared(static_cast<std::uint16_t>(row), 0, 0);
    book.Shared(0, 1, 1);
    book.Save(path);

    const AliasTable table = ReadAliasWorkbook(path, Reader());
    EXPECT_EQ(table.rowCount, MostSheetRows);
    EXPECT_EQ(table.rows.size(), MostSheetRows);
    EXPECT_EQ(table.texts, (std::vector<std::string>{longName, "Nick"}));
    EXPECT_LT(EncodeTable(table).size(), 4u << 20);  // each cell's copy made a gigabyte
    Aliases aliases;
    LoadAliases(aliases, table);
    EXPECT_EQ(AliasCaptionOf(aliases, longName).plain, "Nick (" + longName + ")");
    EXPECT_EQ(RowsLeftOutNotice(path, table), "");
}

// Texts past the bound leave the rows that hold them, and every row after,
// out of the table, and one message names the workbook.
TEST(ReadAliasWorkbook, LeavesOutRowsPastTheBoundOfItsTexts)
{
    const auto cells = std::vector<const char*>{"Alice", "Ali", "Bob", "Bobby", "Alice", "Ali", "Cy", "C"};
    const auto readCell = [&](unsigned row, unsigned short column, FreeXL_CellValue& value) {
        value.type = FREEXL_CELL_TEXT;
        value.value.text_value = cells[row * 2 + column];
        return FREEXL_OK;
    };
    // Alice and Ali fit; Bob would pass 10 bytes.
    const AliasTable cut = BuildAliasTable(4, 2, readCell, 10);
    EXPECT_EQ(cut.rowsRead, 1u);
    EXPECT_EQ(RowsOf(cut), (std::vector<Row>{{1, Text("Alice"), Text("Ali")}}));
    EXPECT_EQ(RowsLeftOutNotice("w.xls", cut),
              "The alias workbook \"w.xls\" holds more text than RZT keeps (8 MB): its rows 2 to 4 are left out");
    // Texts held already cost nothing more: row 3 repeats row 1, and Cy passes 16 bytes.
    EXPECT_EQ(BuildAliasTable(4, 2, readCell, 16).rowsRead, 3u);

    const Folder folder;
    const std::string path = folder / "Aliases.xls";
    xls::Workbook book;
    constexpr std::uint32_t Rows = 600, Length = 8000;  // texts the library reads
    for (std::uint32_t row = 0; row < Rows; ++row) {
        std::u16string text(Length, u'\u00E9');  // two bytes in UTF-8
        text[0] = static_cast<char16_t>(u'A' + row % 26);
        text[1] = static_cast<char16_t>(u'a' + row / 26);
        book.sharedTexts.push_back(text);
        book.Shared(static_cast<std::uint16_t>(row), 0, row);
    }
    book.Save(path);
    const AliasTable table = ReadAliasWorkbook(path, Reader());
    const std::uint32_t fit = MostAliasTextBytes / (2 + (Length - 2) * 2);
    EXPECT_EQ(table.rowsRead, fit);
    EXPECT_EQ(table.rows.size(), fit);
    EXPECT_EQ(RowsLeftOutNotice(path, table), "The alias workbook \"" + path + "\" holds more text than RZT keeps (8 MB): its rows " +
                                                  std::to_string(fit + 1) + " to 600 are left out");
}

// Workbooks damaged in one known way each: the library opens none of them
// and says nothing more, so the cause is named where the file's first
// records tell it.
TEST(LoadAliases, WorkbooksTheLibraryRefusesGiveTheCauseThatCanBeTold)
{
    const Folder folder;
    const auto book = [](auto change) {
        xls::Workbook book;
        book.sharedTexts = {u"Alice", u"Ali"};
        book.Shared(0, 0, 0);
        book.Shared(0, 1, 1);
        change(book);
        return book;
    };
    struct Damage {
        const char* file;
        xls::Workbook book;
        std::string cause;  // "" for a workbook that reads
    };
    const std::vector<Damage> damages = {
        {"sound", book([](xls::Workbook&) {}), ""},
        {"empty_shared_text", book([](xls::Workbook& b) { b.sharedTexts[1] = u""; }), LibraryReadNothing},
        {"empty_own_text", book([](xls::Workbook& b) { b.cells[1] = {0, 1, 0, true, u""}; }), LibraryReadNothing},
        {"lone_surrogate_shared", book([](xls::Workbook& b) { b.sharedTexts[1] = u"A\xD800"; }), LibraryReadNothing},
        {"lone_surrogate_own", book([](xls::Workbook& b) { b.cells[1] = {0, 1, 0, true, u"A\xD800"}; }),
         LibraryReadNothing},
        {"shared_text_index", book([](xls::Workbook& b) { b.cells[1].sharedText = 5; }), LibraryReadNothing},
        {"long_text", book([](xls::Workbook& b) { b.sharedTexts[1] = std::u16string(20000, u'A'); }), LibraryReadNothing},
        {"code_page", book([](xls::Workbook& b) { b.codePage = 0x1234; }),
         "its code page (4660) is one the workbook library cannot read"},
    };
    for (const Damage& damage : damages) {
        const std::string path = folder / (std::string(damage.file) + ".xls");
        damage.book.Save(path);
        EXPECT_EQ(FailureOf(path), damage.cause.empty() ? "" : Failure(path, damage.cause)) << damage.file;
    }
}

// The library faults on these damaged workbooks that the fuzzer found; the
// reader program holds the fault and the read fails with one message.
TEST(ReadAliasWorkbook, FaultsInsideTheLibraryGiveTheReadFailure)
{
    const std::string dir = std::string(RZT_TEST_DATA_DIR) + "/fuzz_findings/aliases/";
    for (const char* fault : {"freexl-cleanup-segv",            // SIGSEGV freeing a half-read worksheet
                              "freexl-sector-copy-overread",    // memcpy from a sector the file misplaces
                              "freexl-directory-name-overread",  // iconv over a 64-byte name told 65535
                              "freexl-4gb-allocation"}) {        // malloc of a size the file claims
        const std::string path = dir + fault + ".xls";
        EXPECT_TRUE(FailureOf(path).starts_with(Failure(path, ""))) << fault;
    }
}

TEST(ReadAliasWorkbook, ReaderThatCannotRunOrCrashes)
{
    const Folder folder;
    const std::string path = FixtureDir + "aliases.xls";
    EXPECT_EQ(FailureOf(path, folder / "no-reader"), Failure(path, "the workbook reader program could not be started"));
    EXPECT_EQ(FailureOf(path, folder.Script("crashes", "kill -SEGV $$")), Failure(path, WorkbookDamaged));
    EXPECT_EQ(FailureOf(path, folder.Script("says-nothing", "exit 0")), Failure(path, WorkbookDamaged));
}

#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer's shadow memory needs more than the limit
TEST(ReadAliasWorkbook, RunningOutOfMemoryGivesOneMessageNamingTheWorkbook)
{
    const Folder folder;
    // The stray cell makes the library hold the whole sheet: about 260 MB.
    const std::string reader = folder.Script("limited", "ulimit -v 100000\nexec " + Reader() + " \"$@\"");
    const std::string path = FixtureDir + "stray_cell.xls";
    EXPECT_EQ(FailureOf(path, reader), Failure(path, LibraryReadNothing));
}
#endif

TEST(DecodeAnswer, GivesBackTheTableAndRefusesAnyPartOfIt)
{
    const AliasTable table = TableOf(7, 3, {{1, Text("Alice"), Number(7.25)}, {4, Empty(), ErrorValue("#N/A")},
                                            {7, Text(std::string("a\0b", 3)), Text("Alice")}});
    const std::string answer = EncodeTable(table);
    EXPECT_EQ(DecodeAnswer(answer, "w.xls"), table);
    EXPECT_EQ(DecodeAnswer(EncodeTable({1, 1, 1, {}, {}}), "w.xls"), (AliasTable{1, 1, 1, {}, {}}));
    for (size_t size = 0; size < answer.size(); ++size)
        EXPECT_THROW(DecodeAnswer(answer.substr(0, size), "w.xls"), RztError) << size;
    EXPECT_THROW(DecodeAnswer(answer + '\0', "w.xls"), RztError);
    try {
        DecodeAnswer(EncodeFailure("permission denied"), "w.xls");
        ADD_FAILURE() << "a failure decoded";
    } catch (const RztError& error) {
        EXPECT_EQ(error.what(), Failure("w.xls", "permission denied"));
    }
}

TEST(DecodeAnswer, RefusesTablesNoSheetHolds)
{
    const AliasTable good = TableOf(4, 2, {{2, Text("A"), Text("B")}});
    const auto changed = [&](auto change) {
        AliasTable table = good;
        change(table);
        return table;
    };
    const std::vector<std::pair<const char*, AliasTable>> tables = {
        {"no rows", changed([](AliasTable& t) { t.rowCount = t.rowsRead = 0; })},
        {"too many rows", changed([](AliasTable& t) { t.rowCount = t.rowsRead = MostSheetRows + 1; })},
        {"too many columns", changed([](AliasTable& t) { t.columnCount = MostSheetColumns + 1; })},
        {"more rows read than the range holds", changed([](AliasTable& t) { t.rowsRead = 5; })},
        {"a row beyond the range", changed([](AliasTable& t) { t.rows[0].number = 5; })},
        {"a row beyond the rows read", changed([](AliasTable& t) { t.rowsRead = 1; })},
        {"rows out of order", changed([](AliasTable& t) { t.rows.push_back(t.rows[0]); })},
        {"a text that is not there", changed([](AliasTable& t) { t.rows[0].nickname.text = 2; })},
        {"a number with a text", changed([](AliasTable& t) { t.rows[0].name = {AliasCell::Number, 1, 3}; })},
        {"more text than a table holds", changed([](AliasTable& t) { t.texts[1].resize(MostAliasTextBytes); })},
    };
    EXPECT_EQ(DecodeAnswer(EncodeTable(good), "w.xls"), good);
    for (const auto& [what, table] : tables) EXPECT_THROW(DecodeAnswer(EncodeTable(table), "w.xls"), RztError) << what;
}
