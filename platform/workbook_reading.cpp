#include "platform/workbook_reading.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace {

// Causes that only the reader finds.
constexpr const char* FileNotFound = "file not found";
constexpr const char* PermissionDenied = "permission denied";
constexpr const char* SymbolicLinkLoop = "its path is a loop of symbolic links";
constexpr const char* NotARegularFile = "it is not a regular file";
constexpr const char* NotAnXlsWorkbook = "not a readable .xls workbook";
constexpr const char* PasswordProtected = "the workbook is password-protected";
// The library opens a workbook it cannot read as no workbook at all, and
// says no more: a damaged text, cell or table, a text longer than it pieces
// together, and running out of memory look the same.
constexpr const char* NoWorkbookOpened = "it is damaged, or in a form the workbook library cannot read";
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

// What the workbook globals' first records say about why the library
// opened no workbook, read from the file's bytes (the workbook stream lies
// in order in the files office programs write).
struct Globals {
    bool encrypted = false;   // FILEPASS right after the globals' BOF, perhaps after a WRITEPROT
    unsigned codePage = 0;    // CODEPAGE, 0 when not found
};

Globals ReadGlobals(std::string_view bytes)
{
    constexpr unsigned Bof = 0x0809, WorkbookGlobals = 0x0005, WriteProtect = 0x0086, FilePass = 0x002F,
                       CodePage = 0x0042, Eof = 0x000A;
    constexpr int MostRecordsLookedAt = 64;  // CODEPAGE comes among the first dozen
    const auto word = [&](size_t at) -> unsigned {
        if (at + 2 > bytes.size()) return 0xFFFF;
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    const auto next = [&](size_t record) { return record + 4 + word(record + 2); };
    Globals globals;
    for (size_t at = bytes.find("\x09\x08"); at != std::string_view::npos; at = bytes.find("\x09\x08", at + 1)) {
        if (word(at) != Bof || word(at + 6) != WorkbookGlobals) continue;
        size_t record = next(at);
        if (word(record) == WriteProtect) record = next(record);
        globals.encrypted = word(record) == FilePass;
        for (int i = 0; i < MostRecordsLookedAt && record + 4 <= bytes.size() && word(record) != Eof; ++i) {
            if (word(record) == CodePage && word(record + 2) == 2) globals.codePage = word(record + 4);
            record = next(record);
        }
        break;
    }
    return globals;
}

// The code pages the workbook library converts from.
bool LibraryKnowsCodePage(unsigned codePage)
{
    static constexpr unsigned Known[] = {
        FREEXL_BIFF_ASCII,  FREEXL_BIFF_CP437,  FREEXL_BIFF_CP720,   FREEXL_BIFF_CP737,  FREEXL_BIFF_CP775,
        FREEXL_BIFF_CP850,  FREEXL_BIFF_CP852,  FREEXL_BIFF_CP855,   FREEXL_BIFF_CP857,  FREEXL_BIFF_CP858,
        FREEXL_BIFF_CP860,  FREEXL_BIFF_CP861,  FREEXL_BIFF_CP862,   FREEXL_BIFF_CP863,  FREEXL_BIFF_CP864,
        FREEXL_BIFF_CP865,  FREEXL_BIFF_CP866,  FREEXL_BIFF_CP869,   FREEXL_BIFF_CP874,  FREEXL_BIFF_CP932,
        FREEXL_BIFF_CP936,  FREEXL_BIFF_CP949,  FREEXL_BIFF_CP950,   FREEXL_BIFF_UTF16LE, FREEXL_BIFF_CP1250,
        FREEXL_BIFF_CP1251, FREEXL_BIFF_CP1252, FREEXL_BIFF_CP1253,  FREEXL_BIFF_CP1254, FREEXL_BIFF_CP1255,
        FREEXL_BIFF_CP1256, FREEXL_BIFF_CP1257, FREEXL_BIFF_CP1258,  FREEXL_BIFF_CP1361, FREEXL_BIFF_MACROMAN,
    };
    return std::find(std::begin(Known), std::end(Known), codePage) != std::end(Known);
}

// Why the library opened no workbook, where the file's first records tell.
std::string NoWorkbookCause(const std::string& path)
{
    const Globals globals = ReadGlobals(FileStart(path));
    if (globals.encrypted) return PasswordProtected;
    if (globals.codePage != 0 && !LibraryKnowsCodePage(globals.codePage))
        return "its code page (" + std::to_string(globals.codePage) + ") is one the workbook library cannot read";
    return NoWorkbookOpened;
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
    if (!workbook) throw RztError(NoWorkbookCause(path));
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

// The table's texts, each held once. A shared text comes from the library
// at one place for every cell that refers to it, so it is looked up by that
// place before its bytes.
class TextPool {
public:
    explicit TextPool(size_t mostBytes) : mostBytes_(mostBytes) {}

    // The text's index, or nothing when a new text would pass the pool's bound.
    std::optional<std::uint32_t> Add(const char* text, bool shared)
    {
        if (shared)
            if (const auto known = byPlace_.find(text); known != byPlace_.end()) return known->second;
        std::string_view bytes(text);
        auto known = byText_.find(bytes);
        if (known == byText_.end()) {
            if (bytes.size() > mostBytes_ - bytes_) return std::nullopt;
            bytes_ += bytes.size();
            known = byText_.emplace(std::string(bytes), static_cast<std::uint32_t>(byText_.size())).first;
        }
        if (shared) byPlace_.emplace(text, known->second);
        return known->second;
    }
    std::vector<std::string> Take() &&
    {
        std::vector<std::string> texts(byText_.size());
        while (!byText_.empty()) {
            auto node = byText_.extract(byText_.begin());
            texts[node.mapped()] = std::move(node.key());
        }
        return texts;
    }

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    size_t mostBytes_;
    size_t bytes_ = 0;
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> byText_;
    std::unordered_map<const char*, std::uint32_t> byPlace_;
};

// A cell as the table holds it, or nothing when its text does not fit the pool.
std::optional<AliasCell> ToAliasCell(const FreeXL_CellValue& value, TextPool& texts)
{
    switch (value.type) {
    case FREEXL_CELL_INT: return AliasCell{AliasCell::Number, 0, static_cast<double>(value.value.int_value)};
    case FREEXL_CELL_DOUBLE: return AliasCell{AliasCell::Number, 0, value.value.double_value};
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
        const auto text = texts.Add(value.value.text_value ? value.value.text_value : "",
                                    value.type == FREEXL_CELL_SST_TEXT && value.value.text_value);
        if (!text) return std::nullopt;
        return AliasCell{AliasCell::Text, *text, 0};
    }
    default: return AliasCell{};
    }
}

std::optional<AliasCell> ReadCell(const CellReader& readCell, unsigned row, unsigned short column, TextPool& texts)
{
    FreeXL_CellValue value{};
    value.type = FREEXL_CELL_NULL;
    CheckRead(readCell(row, column, value));
    return ToAliasCell(value, texts);
}

// An answer is TableMark, the row and column counts, the rows read, the
// texts (count, then each as size and bytes), the count of rows held, then
// per row held its number and its two cells (kind, text index, number), in
// this machine's byte order; or FailureMark and the cause.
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
    Put<std::uint32_t>(out, cell.text);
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
    // A cell whose text, if it has one, is one of the table's.
    AliasCell Cell(const AliasTable& table)
    {
        AliasCell cell;
        const auto kind = Get<std::uint8_t>();
        if (kind > AliasCell::Error) throw NoAnswer();
        cell.kind = static_cast<AliasCell::Kind>(kind);
        cell.text = Get<std::uint32_t>();
        cell.number = Get<double>();
        const bool hasText = cell.kind == AliasCell::Text || cell.kind == AliasCell::Error;
        if (hasText ? cell.text >= table.texts.size() : cell.text != 0) throw NoAnswer();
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
    table.rowsRead = in.Get<std::uint32_t>();
    if (table.rowCount < 1 || table.rowCount > MostSheetRows) throw NoAnswer();
    if (table.columnCount < 1 || table.columnCount > MostSheetColumns) throw NoAnswer();
    if (table.rowsRead > table.rowCount) throw NoAnswer();
    // Texts and rows are added as they are read, so a count that the answer
    // cannot hold costs nothing.
    size_t textBytes = 0;
    for (auto count = in.Get<std::uint32_t>(); count > 0; --count) {
        const std::string_view text = in.Take(in.Get<std::uint32_t>());
        textBytes += text.size();
        if (textBytes > MostAliasTextBytes) throw NoAnswer();
        table.texts.emplace_back(text);
    }
    for (auto held = in.Get<std::uint32_t>(); held > 0; --held) {
        AliasRow row;
        row.number = in.Get<std::uint32_t>();
        const std::uint32_t previous = table.rows.empty() ? 0 : table.rows.back().number;
        if (row.number <= previous || row.number > table.rowsRead) throw NoAnswer();
        row.name = in.Cell(table);
        row.nickname = in.Cell(table);
        table.rows.push_back(row);
    }
    if (!in.AtEnd()) throw NoAnswer();
    return table;
}

}  // namespace

RztError WorkbookFailure(const std::string& path, const std::string& cause)
{
    return RztError("Cannot read the alias workbook \"" + path + "\": " + cause);
}

// An empty sheet's used range is the one empty cell A1. The table ends
// before the first row whose texts would pass the bound of its texts.
AliasTable BuildAliasTable(unsigned rowCount, unsigned short columnCount, const CellReader& readCell,
                           size_t mostTextBytes)
{
    if (rowCount == 0 || columnCount == 0) return {1, 1, 1, {}, {}};
    if (rowCount > MostSheetRows || columnCount > MostSheetColumns) throw RztError(WorkbookDamaged);
    AliasTable table{rowCount, columnCount, 0, {}, {}};
    TextPool texts(mostTextBytes);
    for (unsigned row = 0; row < rowCount; ++row) {
        const auto name = ReadCell(readCell, row, 0, texts);
        const auto nickname = columnCount > 1 ? ReadCell(readCell, row, 1, texts) : AliasCell();
        if (!name || !nickname) break;
        if (*name != AliasCell() || *nickname != AliasCell()) table.rows.push_back({row + 1, *name, *nickname});
        table.rowsRead = row + 1;
    }
    table.texts = std::move(texts).Take();
    return table;
}

std::string EncodeTable(const AliasTable& table)
{
    std::string out(1, TableMark);
    Put<std::uint32_t>(out, table.rowCount);
    Put<std::uint32_t>(out, table.columnCount);
    Put<std::uint32_t>(out, table.rowsRead);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(table.texts.size()));
    for (const std::string& text : table.texts) {
        Put<std::uint32_t>(out, static_cast<std::uint32_t>(text.size()));
        out += text;
    }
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
