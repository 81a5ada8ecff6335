#include "platform/workbook.h"

#include <freexl.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>

#include "base/errors.h"

namespace {

// Causes named in the read failure's message.
constexpr const char* FileNotFound = "file not found";
constexpr const char* NotAnXlsWorkbook = "not a readable .xls workbook";
constexpr const char* OutOfMemory = "out of memory";
constexpr const char* PasswordProtected = "the workbook is password-protected";
constexpr const char* Damaged = "the workbook is damaged";
constexpr const char* NoWorksheet = "the workbook has no worksheet";
constexpr const char* EmptyFirstSheet = "its first worksheet is empty";

using Workbook = std::unique_ptr<const void, int (*)(const void*)>;

[[noreturn]] void Fail(const std::string& path, const std::string& cause)
{
    throw RztError("Cannot read the alias workbook \"" + path + "\": " + cause);
}

const char* OpenFailureCause(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND: return FileNotFound;
    case FREEXL_INSUFFICIENT_MEMORY: return OutOfMemory;
    default: return NotAnXlsWorkbook;
    }
}

Workbook OpenWorkbook(const std::string& path)
{
    const void* handle = nullptr;
    int code = freexl_open(path.c_str(), &handle);
    Workbook workbook(handle, freexl_close);  // closed even when the open fails
    if (code != FREEXL_OK) Fail(path, OpenFailureCause(code));
    // An encrypted workbook opens "successfully" as no workbook at all.
    if (!workbook) Fail(path, PasswordProtected);
    return workbook;
}

void CheckRead(int code, const std::string& path)
{
    if (code == FREEXL_INSUFFICIENT_MEMORY) Fail(path, OutOfMemory);
    if (code != FREEXL_OK) Fail(path, Damaged);
}

unsigned WorkbookInfo(const Workbook& workbook, unsigned short what, const std::string& path)
{
    unsigned info = 0;
    CheckRead(freexl_get_info(workbook.get(), what, &info), path);
    return info;
}

AliasCell ToAliasCell(const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT: return {AliasCell::Number, {}, static_cast<double>(value.value.int_value)};
    case FREEXL_CELL_DOUBLE: return {AliasCell::Number, {}, value.value.double_value};
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return {AliasCell::Text, value.value.text_value ? value.value.text_value : "", 0};
    default: return {};
    }
}

AliasTable ReadInThisProcess(const std::string& path)
{
    Workbook workbook = OpenWorkbook(path);
    if (WorkbookInfo(workbook, FREEXL_BIFF_PASSWORD, path) == FREEXL_BIFF_OBFUSCATED) Fail(path, PasswordProtected);
    if (WorkbookInfo(workbook, FREEXL_BIFF_SHEET_COUNT, path) == 0) Fail(path, NoWorksheet);
    CheckRead(freexl_select_active_worksheet(workbook.get(), 0), path);

    // The counts of the used range, A1 to the last used cell.
    unsigned rowCount = 0;
    unsigned short columnCount = 0;
    CheckRead(freexl_worksheet_dimensions(workbook.get(), &rowCount, &columnCount), path);
    if (rowCount == 0 || columnCount == 0) Fail(path, EmptyFirstSheet);

    AliasTable table;
    table.rows.assign(rowCount, std::vector<AliasCell>(columnCount));
    for (unsigned row = 0; row < rowCount; ++row)
        for (unsigned short column = 0; column < columnCount; ++column) {
            FreeXL_CellValue value;
            CheckRead(freexl_get_cell_value(workbook.get(), row, column, &value), path);
            table.rows[row][column] = ToAliasCell(value);
        }
    return table;
}

// The child hands the table (or its failure) back as length-prefixed texts:
// "E" and the message, or "T", the row and column counts, then per cell its
// kind, text and number.
void PutText(std::string& out, const std::string& text)
{
    const std::uint64_t size = text.size();
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out += text;
}

struct Reader {
    std::string_view in;
    bool ok = true;
    std::string Text()
    {
        std::uint64_t size = 0;
        if (in.size() < sizeof size) return ok = false, std::string();
        std::memcpy(&size, in.data(), sizeof size);
        in.remove_prefix(sizeof size);
        if (in.size() < size) return ok = false, std::string();
        std::string text(in.substr(0, size));
        in.remove_prefix(size);
        return text;
    }
    unsigned long Number()
    {
        const std::string text = Text();
        unsigned long value = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) ok = false;
        return value;
    }
};

std::string Serialise(const AliasTable& table)
{
    std::string out = "T";
    PutText(out, std::to_string(table.rows.size()));
    PutText(out, std::to_string(table.rows.empty() ? 0 : table.rows[0].size()));
    for (const auto& row : table.rows)
        for (const AliasCell& cell : row) {
            PutText(out, std::to_string(static_cast<int>(cell.kind)));
            PutText(out, cell.text);
            PutText(out, NumberText(cell.number));
        }
    return out;
}

AliasTable Deserialise(std::string_view in, const std::string& path)
{
    if (in.empty()) Fail(path, Damaged);
    Reader reader{in.substr(1)};
    if (in[0] == 'E') throw RztError(reader.Text());
    const unsigned long rows = reader.Number(), columns = reader.Number();
    AliasTable table;
    for (unsigned long r = 0; reader.ok && r < rows; ++r) {
        std::vector<AliasCell> row(columns);
        for (AliasCell& cell : row) {
            cell.kind = static_cast<AliasCell::Kind>(std::min(reader.Number(), static_cast<unsigned long>(AliasCell::Error)));
            cell.text = reader.Text();
            const std::string number = reader.Text();
            std::from_chars(number.data(), number.data() + number.size(), cell.number);
        }
        table.rows.push_back(std::move(row));
    }
    if (in[0] != 'T' || !reader.ok) Fail(path, Damaged);
    return table;
}

void WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = write(fd, data.data(), data.size());
        if (written <= 0) return;
        data.remove_prefix(static_cast<size_t>(written));
    }
}

std::string ReadAll(int fd)
{
    std::string data;
    char buffer[1 << 16];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) data.append(buffer, static_cast<size_t>(got));
    return data;
}

}  // namespace

// The workbook library can crash on a damaged file, so it reads in a child
// process: whatever the file holds, the program itself goes on.
AliasTable ReadAliasWorkbook(const std::string& path)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) Fail(path, std::strerror(errno));
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        Fail(path, std::strerror(errno));
    }
    if (child == 0) {
        close(pipeEnds[0]);
        // The library's own complaints about a damaged file are not ours to print.
        if (const int devNull = open("/dev/null", O_WRONLY); devNull >= 0) dup2(devNull, STDERR_FILENO);
        std::string answer;
        try {
            answer = Serialise(ReadInThisProcess(path));
        } catch (const std::exception& e) {
            answer = "E";
            PutText(answer, e.what());
        }
        WriteAll(pipeEnds[1], answer);
        _exit(0);
    }
    close(pipeEnds[1]);
    const std::string answer = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail(path, Damaged);
    return Deserialise(answer, path);
}

