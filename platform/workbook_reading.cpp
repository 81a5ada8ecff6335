#include "platform/workbook_reading.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// Causes that only the reader finds.
constexpr const char* FileNotFound = "file not found";
constexpr const char* PermissionDenied = "permission denied";
constexpr const char* SymbolicLinkLoop = "its path is a loop of symbolic links";
constexpr const char* NotARegularFile = "it is not a regular file";
constexpr const char* NotAnXlsWorkbook = "not a readable .xls workbook";
constexpr const char* PasswordProtected = "the workbook is password-protected";
// The library opens an unencrypted workbook as no workbook at all when its
// memory runs out or a text is longer than it can piece together.
constexpr const char* NoWorkbookOpened =
    "the workbook library could not read it (out of memory, or a text of more than 16,000 characters)";
constexpr const char* NoWorksheet = "the workbook has no worksheet";

std::string FileCause(std::error_code error)
{
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return FileNotFound;
    if (error == std::errc::permission_denied) return PermissionDenied;
    if (error == std::errc::too_many_symbolic_link_levels) return SymbolicLinkLoop;
    return error.message();
}

// The library says "not found" for a file it cannot open for any reason, and
// blocks opening a pipe; so the file is looked at first.
void CheckFile(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) throw RztError(FileNotFound);
    if (error) throw RztError(FileCause(error));
    if (!std::filesystem::is_regular_file(status)) throw RztError(NotARegularFile);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw RztError(FileCause(std::error_code(errno, std::generic_category())));
    std::fclose(file);
}

// The start of the file, enough to hold the workbook stream's first records.
std::string FileStart(const std::string& path)
{
    constexpr size_t StartSize = 1 << 20;
    std::string bytes(StartSize, '\0');
    std::FILE* file = std::fopen(path.c_str(), "rb");
    bytes.resize(file ? std::fread(bytes.data(), 1, bytes.size(), file) : 0);
    if (file) std::fclose(file);
    return bytes;
}

// Whether the workbook is encrypted: its first record (BOF, of the workbook
// globals) is followed by the encryption record FILEPASS, perhaps after a
// WRITEPROT. The library opens an encrypted workbook as no workbook at all,
// as it does some it cannot read, so this tells the two apart.
bool IsEncrypted(std::string_view bytes)
{
    constexpr unsigned Bof = 0x0809, WorkbookGlobals = 0x0005, WriteProtect = 0x0086, FilePass = 0x002F;
    const auto word = [&](size_t at) -> unsigned {
        if (at + 2 > bytes.size()) return 0xFFFF;
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    const auto next = [&](size_t record) { return record + 4 + word(record + 2); };
    for (size_t at = bytes.find("\x09\x08"); at != std::string_view::npos; at = bytes.find("\x09\x08", at + 1)) {
        if (word(at) != Bof || word(at + 6) != WorkbookGlobals) continue;
        size_t record = next(at);
        if (word(record) == WriteProtect) record = next(record);
        return word(record) == FilePass;
    }
    return false;
}

using Workbook = std::unique_ptr<const void, int (*)(const void*)>;

void CheckRead(int code)
{
    if (code == FREEXL_INSUFFICIENT_MEMORY) throw RztError(WorkbookOutOfMemory);
    if (code != FREEXL_OK) throw RztError(WorkbookDamaged);
}

Workbook OpenWorkbook(const std::string& path)
{
    const void* handle = nullptr;
    const int code = freexl_open(path.c_str(), &handle);
    Workbook workbook(handle, freexl_close);  // closed even when the open fails
    if (code == FREEXL_FILE_NOT_FOUND) throw RztError(FileNotFound);  // gone since it was looked at
    if (code == FREEXL_INSUFFICIENT_MEMORY) throw RztError(WorkbookOutOfMemory);
    if (code != FREEXL_OK) throw RztError(NotAnXlsWorkbook);
    if (!workbook) throw RztError(IsEncrypted(FileStart(path)) ? PasswordProtected : NoWorkbookOpened);
    return workbook;
}

unsigned WorkbookInfo(const Workbook& workbook, unsigned short what)
{
    unsigned info = 0;
    CheckRead(freexl_get_info(workbook.get(), what, &info));
    return info;
}

AliasTable ReadWorkbook(const std::string& path)
{
    CheckFile(path);
    const Workbook workbook = OpenWorkbook(path);
    if (WorkbookInfo(workbook, FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED) throw RztError(PasswordProtected);
    if (WorkbookInfo(workbook, FREEXL_BIFF_SHEET_COUNT) == 0) throw RztError(NoWorksheet);
    CheckRead(freexl_select_active_worksheet(workbook.get(), 0));
    unsigned rowCount = 0;
    unsigned short columnCount = 0;
    CheckRead(freexl_worksheet_dimensions(workbook.get(), &rowCount, &columnCount));
    return BuildAliasTable(rowCount, columnCount, [&](unsigned row, unsigned short column, FreeXL_CellValue& value) {
        return freexl_get_cell_value(workbook.get(), row, column, &value);
    });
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

AliasCell ReadCell(const CellReader& readCell, unsigned row, unsigned short column)
{
    FreeXL_CellValue value{};
    value.type = FREEXL_CELL_NULL;
    CheckRead(readCell(row, column, value));
    return ToAliasCell(value);
}

// An answer is TableMark, the row and column counts, the count of rows held,
// then per row held its number and its two cells (kind, text size, text, number), in this
// machine's byte order; or FailureMark and the cause.
constexpr char TableMark = 'T';
constexpr char FailureMark = 'F';

template <typename T>
void Put(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutCell(std::string& out, const AliasCell& cell)
{
    Put<std::uint8_t>(out, static_cast<std::uint8_t>(cell.kind));
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(cell.text.size()));
    out += cell.text;
    Put<double>(out, cell.number);
}

// Reads an answer front to back; what does not fit throws NoAnswer.
struct NoAnswer {};

class AnswerReader {
public:
    explicit AnswerReader(std::string_view in) : in_(in) {}

    template <typename T>
    T Get()
    {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    std::string_view Take(size_t size)
    {
        if (in_.size() < size) throw NoAnswer();
        const std::string_view taken = in_.substr(0, size);
        in_.remove_prefix(size);
        return taken;
    }
    AliasCell Cell()
    {
        AliasCell cell;
        const auto kind = Get<std::uint8_t>();
        if (kind > AliasCell::Error) throw NoAnswer();
        cell.kind = static_cast<AliasCell::Kind>(kind);
        cell.text = Take(Get<std::uint32_t>());
        cell.number = Get<double>();
        return cell;
    }
    bool AtEnd() const { return in_.empty(); }

private:
    std::string_view in_;
};

AliasTable DecodeTable(AnswerReader& in)
{
    AliasTable table;
    table.rowCount = in.Get<std::uint32_t>();
    table.columnCount = in.Get<std::uint32_t>();
    if (table.rowCount < 1 || table.rowCount > MostSheetRows) throw NoAnswer();
    if (table.columnCount < 1 || table.columnCount > MostSheetColumns) throw NoAnswer();
    // Rows are added as they are read, so a count that the answer cannot hold costs nothing.
    for (auto held = in.Get<std::uint32_t>(); held > 0; --held) {
        AliasRow row;
        row.number = in.Get<std::uint32_t>();
        const std::uint32_t previous = table.rows.empty() ? 0 : table.rows.back().number;
        if (row.number <= previous || row.number > table.rowCount) throw NoAnswer();
        row.name = in.Cell();
        row.nickname = in.Cell();
        table.rows.push_back(std::move(row));
    }
    if (!in.AtEnd()) throw NoAnswer();
    return table;
}

}  // namespace

RztError WorkbookFailure(const std::string& path, const std::string& cause)
{
    return RztError("Cannot read the alias workbook \"" + path + "\": " + cause);
}

// An empty sheet's used range is the one empty cell A1.
AliasTable BuildAliasTable(unsigned rowCount, unsigned short columnCount, const CellReader& readCell)
{
    if (rowCount == 0 || columnCount == 0) return {1, 1, {}};
    if (rowCount > MostSheetRows || columnCount > MostSheetColumns) throw RztError(WorkbookDamaged);
    AliasTable table{rowCount, columnCount, {}};
    for (unsigned row = 0; row < rowCount; ++row) {
        AliasRow read{row + 1, ReadCell(readCell, row, 0), columnCount > 1 ? ReadCell(readCell, row, 1) : AliasCell()};
        if (read.name != AliasCell() || read.nickname != AliasCell()) table.rows.push_back(std::move(read));
    }
    return table;
}

std::string EncodeTable(const AliasTable& table)
{
    std::string out(1, TableMark);
    Put<std::uint32_t>(out, table.rowCount);
    Put<std::uint32_t>(out, table.columnCount);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(table.rows.size()));
    for (const AliasRow& row : table.rows) {
        Put<std::uint32_t>(out, row.number);
        PutCell(out, row.name);
        PutCell(out, row.nickname);
    }
    return out;
}

std::string EncodeFailure(const std::string& cause)
{
    return FailureMark + cause;
}

std::string ReadWorkbookAnswer(const std::string& path)
{
    try {
        return EncodeTable(ReadWorkbook(path));
    } catch (const std::bad_alloc&) {
        return EncodeFailure(WorkbookOutOfMemory);
    } catch (const std::exception& e) {
        return EncodeFailure(e.what());
    }
}

AliasTable DecodeAnswer(std::string_view answer, const std::string& path)
{
    if (answer.starts_with(FailureMark)) throw WorkbookFailure(path, std::string(answer.substr(1)));
    try {
        AnswerReader in(answer);
        if (in.Get<char>() != TableMark) throw NoAnswer();
        return DecodeTable(in);
    } catch (const NoAnswer&) {
        throw WorkbookFailure(path, WorkbookDamaged);
    }
}
