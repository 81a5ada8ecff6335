// Fuzzes the alias workbook reader on arbitrary bytes, and the lookup over
// whatever table it reads. The reader takes a path, so each input goes
// through one temporary file. A failure must be an RztError naming the
// workbook; anything else, or a table whose rows are not all as wide as the
// used range, is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "model/aliases.h"
#include "platform/workbook.h"
#include "base/errors.h"
#include "model/text.h"

namespace {

constexpr std::string_view FailurePrefix = "Cannot read the alias workbook";

[[noreturn]] void Finding(const std::string& what)
{
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::abort();
}

const std::string& WorkbookPath()
{
    static const std::string path = "/tmp/rzt_aliases_fuzz_" + std::to_string(getpid()) + ".xls";
    return path;
}

void WriteInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(WorkbookPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) Finding("cannot write " + WorkbookPath());
}

void CheckTable(const Aliases& aliases)
{
    const auto& rows = aliases.AliasTable.rows;
    if (aliases.AliasRowCount != static_cast<Integer>(rows.size())) Finding("AliasRowCount is not the row count");
    for (const auto& row : rows)
        if (row.size() != rows.front().size()) Finding("rows of different widths");
}

// Looks up every name the table lists, and one it does not.
void LookUpEveryName(const Aliases& aliases)
{
    AliasOf(aliases, "NOBODY");
    for (const auto& row : aliases.AliasTable.rows)
        if (!row.empty() && row.front().kind == AliasCell::Text) AliasOf(aliases, UpperCase(row.front().text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteInput(data, size);
    Aliases aliases;
    try {
        LoadAliases(aliases, ReadAliasWorkbook(WorkbookPath()));
    } catch (const RztError& e) {
        if (!std::string_view(e.what()).starts_with(FailurePrefix)) Finding(std::string("failure text: ") + e.what());
        if (aliases.AliasRowCount != 0) Finding("a failed read left alias rows");
        return 0;
    } catch (const std::exception& e) {
        Finding(std::string("a read failed with a stray exception: ") + e.what());
    }
    CheckTable(aliases);
    LookUpEveryName(aliases);
    return 0;
}
