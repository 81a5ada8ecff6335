#include "model/aliases.h"
#include "platform/workbook.h"
#include "platform/workbook_reading.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/errors.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string FixtureDir = RZT_TEST_DATA_DIR "/aliases/";

AliasCell Text(const std::string& text) { return {AliasCell::Text, text, 0}; }
AliasCell Number(double number) { return {AliasCell::Number, {}, number}; }
AliasCell ErrorValue(const std::string& text) { return {AliasCell::Error, text, 0}; }
AliasCell Empty() { return {}; }

// A table of these rows, 1 on, each a name and a nickname.
Aliases Table(const std::vector<std::vector<AliasCell>>& rows)
{
    Aliases aliases;
    aliases.AliasRowCount = static_cast<Integer>(rows.size());
    aliases.AliasTable.rowCount = static_cast<std::uint32_t>(rows.size());
    aliases.AliasTable.columnCount = 2;
    for (std::uint32_t i = 0; i < rows.size(); ++i)
        aliases.AliasTable.rows.push_back({i + 1, rows[i].size() > 0 ? rows[i][0] : Empty(),
                                           rows[i].size() > 1 ? rows[i][1] : Empty()});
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

constexpr const char* LibraryReadNothing =
    "the workbook library could not read it (out of memory, or a text of more than 16,000 characters)";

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
    EXPECT_EQ(AliasOf(aliases, "ALICE"), "ALICE");

    aliases.AliasRowCount = 1;
    EXPECT_EQ(AliasOf(aliases, "ALICE"), "Ali (ALICE)");
    EXPECT_EQ(AliasOf(aliases, "BOB"), "BOB");

    aliases.AliasRowCount = 5;  // more than the table holds: never read past it
    EXPECT_EQ(AliasOf(aliases, "BOB"), "Bobby (BOB)");
}

// A table that leaves its empty rows out captions every name as the same
// table holding them does.
TEST(AliasOf, RowsLeftOutReadAsEmptyRows)
{
    const std::vector<std::vector<AliasCell>> dense = {
        {}, {Text(" ()"), Text("Paren")}, {Text("Ann"), Text("Annie")}, {}, {}, {Empty(), Text("Nobody")}, {}, {},
    };
    const Aliases withEmptyRows = Table(dense);
    for (const std::uint32_t searched : {0u, 1u, 2u, 3u, 5u, 6u, 8u}) {
        Aliases sparse = withEmptyRows;
        std::erase_if(sparse.AliasTable.rows, [](const AliasRow& row) { return row.name == Empty() && row.nickname == Empty(); });
        ASSERT_EQ(sparse.AliasTable.rows.size(), 3u);
        Aliases dense = withEmptyRows;
        sparse.AliasRowCount = dense.AliasRowCount = static_cast<Integer>(searched);
        for (const char* name : {"", " ()", "ANN", "PAREN ( ())", "EVE"})
            EXPECT_EQ(AliasOf(sparse, name), AliasOf(dense, name)) << "\"" << name << "\" in " << searched << " rows";
    }
    EXPECT_EQ(AliasOf(withEmptyRows, ""), "Paren ( ())");  // row 1 is empty, then row 2 lists " ()"
}

TEST(ReadAliasWorkbook, ReadsTheFirstSheetsNamesAndNicknames)
{
    const AliasTable table = ReadAliasWorkbook(FixtureDir + "aliases.xls", Reader());

    EXPECT_EQ(table.rowCount, 10u);
    EXPECT_EQ(table.columnCount, 3u);
    const std::vector<AliasRow> rows = {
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
    EXPECT_EQ(table.rows, rows);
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
        std::vector<AliasRow> rows;
    };
    const std::vector<Sheet> sheets = {
        {"empty_first_sheet.xls", 1, 1, {}},  // the used range is the one empty cell A1
        {"stray_cell.xls", 65536, 256, {{1, Text("Alice"), Text("Ali")}}},  // the stray cell lies beyond column B
        // The workbook library gives no value for a formula cell.
        {"formula.xls", 2, 2, {{1, Text("Alice"), Empty()}, {2, Text("Bob"), Empty()}}},
    };
    for (const Sheet& sheet : sheets) {
        const AliasTable table = ReadAliasWorkbook(FixtureDir + sheet.file, Reader());
        EXPECT_EQ(table, (AliasTable{sheet.rowCount, sheet.columnCount, sheet.rows})) << sheet.file;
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
    const AliasTable table{7, 3, {{1, Text("Alice"), Number(7.25)}, {4, Empty(), ErrorValue("#N/A")},
                                  {7, Text(std::string("a\0b", 3)), Text("")}}};
    const std::string answer = EncodeTable(table);
    EXPECT_EQ(DecodeAnswer(answer, "w.xls"), table);
    EXPECT_EQ(DecodeAnswer(EncodeTable({1, 1, {}}), "w.xls"), (AliasTable{1, 1, {}}));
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
    const std::vector<AliasTable> tables = {
        {0, 1, {}},
        {MostSheetRows + 1, 1, {}},
        {1, MostSheetColumns + 1, {}},
        {2, 2, {{3, Text("A"), Text("B")}}},                        // a row beyond the range
        {4, 2, {{2, Text("A"), Text("B")}, {2, Text("A"), Text("B")}}},  // rows out of order
    };
    for (const AliasTable& table : tables)
        EXPECT_THROW(DecodeAnswer(EncodeTable(table), "w.xls"), RztError) << table.rowCount << " rows";
}
