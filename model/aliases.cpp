#include "model/aliases.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "model/text.h"

namespace {

// U+2066 to U+2068 open an isolate, U+2069 closes the innermost one; all
// four are 0xE2 0x81 then their own byte in UTF-8.
constexpr char IsolateLead[] = "\xE2\x81";
constexpr char FirstOpener = '\xA6', LastOpener = '\xA8', Closer = '\xA9';
constexpr std::string_view IsolateStart = "\xE2\x81\xA8", IsolateEnd = "\xE2\x81\xA9";

// The text set apart from the direction of the text around it, so that a
// right-to-left control inside it never turns the rest of the caption. An
// isolate end that closes nothing of the text's own would end this isolate
// early, so it is left out; an isolate the text leaves open is closed.
std::string Isolated(std::string_view text)
{
    std::string out(IsolateStart);
    int open = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, 2) == IsolateLead && at + 2 < text.size()) {
            const char mark = text[at + 2];
            if (mark == Closer && open == 0) {
                at += 2;
                continue;
            }
            if (mark == Closer) --open;
            if (mark >= FirstOpener && mark <= LastOpener) ++open;
        }
        out += text[at];
    }
    for (; open > 0; --open) out += IsolateEnd;
    out += IsolateEnd;
    return out;
}

// A row that lists result's text matched: the caption becomes the nickname
// followed by the caption so far in parentheses.
void Compose(AliasCaption& caption, const std::string& nickname)
{
    caption.plain = nickname + " (" + caption.plain + ")";
    caption.shown = Isolated(nickname) + " (" + Isolated(caption.shown) + ")";
}

// The first row after row `after`, up to row `last`, whose upper-cased name
// equals result: the one the row-by-row walk matches next. A row the table
// leaves out is empty and matches only "", which only a name can be (every
// composed caption holds " ("), so only before the first match.
std::optional<AliasRow> NextMatch(const Aliases& aliases, const std::string& result, std::uint32_t after,
                                  std::uint32_t last)
{
    const std::vector<AliasRow>& rows = aliases.Sheet.rows;
    std::optional<AliasRow> next;
    if (const auto listed = aliases.RowsByName.find(result); listed != aliases.RowsByName.end()) {
        const std::vector<std::uint32_t>& places = listed->second;
        const auto place = std::upper_bound(places.begin(), places.end(), after,
                                            [&](std::uint32_t row, std::uint32_t at) { return row < rows[at].number; });
        if (place != places.end()) next = rows[*place];
    }
    const std::uint32_t empty = aliases.FirstEmptyRow;
    if (result.empty() && empty > after && (!next || empty < next->number)) next = AliasRow{empty, {}, {}};
    if (next && next->number > last) next.reset();
    return next;
}

}  // namespace

void LoadAliases(Aliases& aliases, AliasTable table)
{
    aliases.Sheet = std::move(table);
    const AliasTable& sheet = aliases.Sheet;
    aliases.AliasRowCount = static_cast<Integer>(sheet.rowsRead);
    aliases.RowsByName.clear();
    aliases.FirstEmptyRow = 0;
    // Every cell that holds the same text shares one upper-casing of it.
    std::vector<std::vector<std::uint32_t>*> rowsOfText(sheet.texts.size(), nullptr);
    std::uint32_t expected = 1;  // the row number that follows the rows seen
    for (std::uint32_t at = 0; at < sheet.rows.size(); ++at) {
        const AliasRow& row = sheet.rows[at];
        if (row.number > expected && aliases.FirstEmptyRow == 0) aliases.FirstEmptyRow = expected;
        expected = row.number + 1;
        const bool text = (row.name.kind == AliasCell::Text || row.name.kind == AliasCell::Error) &&
                          row.name.text < rowsOfText.size();
        std::vector<std::uint32_t>* places = text ? rowsOfText[row.name.text] : nullptr;
        if (!places) places = &aliases.RowsByName[UpperCase(CellText(sheet, row.name))];
        if (text) rowsOfText[row.name.text] = places;
        places->push_back(at);
    }
    if (aliases.FirstEmptyRow == 0 && expected <= sheet.rowsRead) aliases.FirstEmptyRow = expected;
}

// Compares the rows from 1 to AliasRowCount in order, as a walk through each
// would, but reaches each match through the index.
AliasCaption AliasCaptionOf(const Aliases& aliases, const std::string& name)
{
    const std::uint32_t searched =
        std::min(static_cast<std::uint32_t>(std::max<Integer>(aliases.AliasRowCount, 0)), aliases.Sheet.rowsRead);
    AliasCaption caption{name, name};
    for (auto row = NextMatch(aliases, name, 0, searched); row; row = NextMatch(aliases, caption.plain, row->number, searched))
        Compose(caption, CellText(aliases.Sheet, row->nickname));
    return caption;
}

std::string AliasOf(const Aliases& aliases, const std::string& name)
{
    return AliasCaptionOf(aliases, name).shown;
}
