#pragma once
// A small writer of .xls workbooks (BIFF8 records in a compound file) for the
// alias workbook's fixtures that the office program cannot make: a sheet
// whose every cell refers to one long shared text, and workbooks damaged in
// one known way. The workbook library only reads.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace xls {

struct Cell {
    std::uint16_t row = 0, column = 0;
    std::uint32_t sharedText = 0;  // the index of its text among the shared texts
    bool inline_ = false;          // a cell that holds its own text instead
    std::u16string text;           // that text
};

struct Workbook {
    std::uint16_t codePage = 1200;  // the format's own, UTF-16
    std::vector<std::u16string> sharedTexts;
    std::vector<Cell> cells;  // on the first worksheet, in sheet order

    void Shared(std::uint16_t row, std::uint16_t column, std::uint32_t text) { cells.push_back({row, column, text, false, {}}); }
    void Inline(std::uint16_t row, std::uint16_t column, std::u16string text)
    {
        cells.push_back({row, column, 0, true, std::move(text)});
    }
    std::string Bytes() const;
    void Save(const std::string& path) const { std::ofstream(path, std::ios::binary) << Bytes(); }
};

namespace detail {

constexpr size_t MostRecordData = 8224;

inline void Put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}
inline void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
inline void Record(std::string& out, unsigned type, const std::string& data)
{
    Put16(out, type);
    Put16(out, static_cast<unsigned>(data.size()));
    out += data;
}

// A text of one byte a character when every character fits one.
inline bool Compressed(const std::u16string& text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x100; });
}
inline void PutChars(std::string& out, const std::u16string& text, size_t from, size_t count, bool compressed)
{
    for (size_t i = from; i < from + count; ++i) {
        if (compressed) out += static_cast<char>(text[i]);
        else Put16(out, text[i]);
    }
}

// The shared-text table, its texts split over CONTINUE records where they
// overflow one, each continued part opened by its own option byte.
inline void SharedTexts(std::string& out, const std::vector<std::u16string>& texts, std::uint32_t references)
{
    constexpr unsigned Sst = 0x00FC, Continue = 0x003C;
    std::string data;
    unsigned type = Sst;
    const auto flush = [&] {
        Record(out, type, data);
        data.clear();
        type = Continue;
    };
    Put32(data, references);
    Put32(data, static_cast<std::uint32_t>(texts.size()));
    for (const std::u16string& text : texts) {
        const bool compressed = Compressed(text);
        const size_t width = compressed ? 1 : 2;
        if (data.size() + 3 + width > MostRecordData) flush();
        Put16(data, static_cast<unsigned>(text.size()));
        data += static_cast<char>(compressed ? 0 : 1);
        for (size_t done = 0; done < text.size();) {
            if (data.size() + width > MostRecordData) {
                flush();
                data += static_cast<char>(compressed ? 0 : 1);
            }
            const size_t count = std::min(text.size() - done, (MostRecordData - data.size()) / width);
            PutChars(data, text, done, count, compressed);
            done += count;
        }
    }
    flush();
}

inline std::string Bof(unsigned kind)
{
    std::string data;
    Put16(data, 0x0600);  // BIFF8
    Put16(data, kind);
    Put16(data, 0);
    Put16(data, 1997);
    Put32(data, 0);
    Put32(data, 0x0006);
    return data;
}

inline std::string Worksheet(const Workbook& book)
{
    constexpr unsigned Bof8 = 0x0809, WorksheetKind = 0x0010, Dimensions = 0x0200, LabelSst = 0x00FD,
                       Label = 0x0204, Eof = 0x000A;
    std::string out;
    Record(out, Bof8, Bof(WorksheetKind));
    unsigned rows = 0, columns = 0;
    for (const Cell& cell : book.cells) {
        rows = std::max(rows, cell.row + 1u);
        columns = std::max(columns, cell.column + 1u);
    }
    std::string size;
    Put32(size, 0);
    Put32(size, rows);
    Put16(size, 0);
    Put16(size, columns);
    Put16(size, 0);
    Record(out, Dimensions, size);
    for (const Cell& cell : book.cells) {
        std::string data;
        Put16(data, cell.row);
        Put16(data, cell.column);
        Put16(data, 0);  // its format
        if (!cell.inline_) {
            Put32(data, cell.sharedText);
            Record(out, LabelSst, data);
            continue;
        }
        const bool compressed = Compressed(cell.text);
        Put16(data, static_cast<unsigned>(cell.text.size()));
        data += static_cast<char>(compressed ? 0 : 1);
        PutChars(data, cell.text, 0, cell.text.size(), compressed);
        Record(out, Label, data);
    }
    Record(out, Eof, "");
    return out;
}

// The workbook stream: the globals (code page, the one sheet, the shared
// texts), then the worksheet.
inline std::string Stream(const Workbook& book)
{
    constexpr unsigned Bof8 = 0x0809, Globals = 0x0005, CodePage = 0x0042, BoundSheet = 0x0085, Eof = 0x000A;
    std::string globals;
    Record(globals, Bof8, Bof(Globals));
    std::string codePage;
    Put16(codePage, book.codePage);
    Record(globals, CodePage, codePage);
    const std::string name = "Sheet1";
    const size_t sheetRecordAt = globals.size();
    std::string sheet;
    Put32(sheet, 0);  // where the worksheet starts, filled in below
    Put16(sheet, 0);
    sheet += static_cast<char>(name.size());
    sheet += '\0';
    sheet += name;
    Record(globals, BoundSheet, sheet);
    SharedTexts(globals, book.sharedTexts, static_cast<std::uint32_t>(book.cells.size()));
    Record(globals, Eof, "");
    std::string at;
    Put32(at, static_cast<std::uint32_t>(globals.size()));
    globals.replace(sheetRecordAt + 4, 4, at);
    std::string stream = globals + Worksheet(book);
    // A stream this short would belong in the compound file's mini stream;
    // zeros after the last record keep it in ordinary sectors.
    constexpr size_t SmallestOrdinaryStream = 4096;
    stream.resize(std::max(stream.size(), SmallestOrdinaryStream), '\0');
    return stream;
}

inline void DirectoryEntry(std::string& out, const std::u16string& name, unsigned type, std::uint32_t child,
                           std::uint32_t start, std::uint32_t size)
{
    constexpr std::uint32_t NoStream = 0xFFFFFFFF;
    std::string entry;
    for (char16_t c : name) Put16(entry, c);
    entry.resize(64, '\0');
    Put16(entry, name.empty() ? 0 : static_cast<unsigned>(name.size() + 1) * 2);
    entry += static_cast<char>(type);
    entry += static_cast<char>(1);  // black
    Put32(entry, NoStream);
    Put32(entry, NoStream);
    Put32(entry, child);
    entry.resize(entry.size() + 16 + 4 + 8 + 8, '\0');  // class, state, times
    Put32(entry, start);
    Put32(entry, size);
    Put32(entry, 0);
    out += entry;
}

}  // namespace detail

// The compound file: the workbook stream's sectors, one directory sector,
// then the allocation table's sectors.
inline std::string Workbook::Bytes() const
{
    using namespace detail;
    constexpr size_t SectorSize = 512, EntriesPerSector = SectorSize / 4, HeaderTableEntries = 109;
    constexpr std::uint32_t Free = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, TableSector = 0xFFFFFFFD;
    std::string stream = Stream(*this);
    const auto streamSize = static_cast<std::uint32_t>(stream.size());
    const size_t streamSectors = (stream.size() + SectorSize - 1) / SectorSize;
    size_t tableSectors = 1;
    while (tableSectors * EntriesPerSector < streamSectors + 1 + tableSectors) ++tableSectors;
    const size_t directorySector = streamSectors;
    std::string out;
    out += std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.resize(24, '\0');
    Put16(out, 0x003E);
    Put16(out, 3);
    Put16(out, 0xFFFE);
    Put16(out, 9);
    Put16(out, 6);
    out.resize(44, '\0');
    Put32(out, static_cast<std::uint32_t>(tableSectors));
    Put32(out, static_cast<std::uint32_t>(directorySector));
    Put32(out, 0);
    Put32(out, 4096);
    Put32(out, EndOfChain);
    Put32(out, 0);
    Put32(out, EndOfChain);
    Put32(out, 0);
    for (size_t i = 0; i < HeaderTableEntries; ++i)
        Put32(out, i < tableSectors ? static_cast<std::uint32_t>(directorySector + 1 + i) : Free);
    stream.resize(streamSectors * SectorSize, '\0');
    out += stream;
    std::string directory;
    DirectoryEntry(directory, u"Root Entry", 5, 1, EndOfChain, 0);
    DirectoryEntry(directory, u"Workbook", 2, 0xFFFFFFFF, 0, streamSize);
    DirectoryEntry(directory, u"", 0, 0xFFFFFFFF, 0, 0);
    DirectoryEntry(directory, u"", 0, 0xFFFFFFFF, 0, 0);
    out += directory;
    std::string table;
    for (size_t i = 0; i < streamSectors; ++i) Put32(table, i + 1 < streamSectors ? static_cast<std::uint32_t>(i + 1) : EndOfChain);
    Put32(table, EndOfChain);  // the directory
    for (size_t i = 0; i < tableSectors; ++i) Put32(table, TableSector);
    while (table.size() < tableSectors * SectorSize) Put32(table, Free);
    out += table;
    return out;
}

}  // namespace xls
