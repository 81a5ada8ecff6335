#include "model/reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include "model/deal_display.h"
#include "base/errors.h"
#include "model/hands.h"
#include "model/put_on_view.h"
#include "model/texts.h"
#include "model/text.h"

namespace {

constexpr int HeaderLineCount = 11;
constexpr char CtrlZ = 26;
constexpr Integer OwedDoublesAtStart = 2;  // each other player may double a dealer twice

// A session file is some tens of kilobytes of text. A far larger file, or one
// holding a NUL byte, is no session: it is refused whole, before any line is
// read, rather than failing somewhere inside with a fragment of it quoted.
constexpr size_t MaxSessionFileSize = 1 << 20;
constexpr std::string_view TooLarge = "Not a session file: it is larger than 1 MB";
constexpr std::string_view Binary = "Not a session file: it holds binary data";

// The four texts that mark a column-header line in columns 4-19 of a deal's
// line 22: seat letters above the first characters of the play cells.
constexpr std::array<std::string_view, 4> ColumnHeaders = {
    "W    N    E    S", "N    E    S    W", "E    S    W    N", "S    W    N    E"};
constexpr int ColumnHeaderFirst = 4, ColumnHeaderLast = 19;

// ---- The file and its lines ----

// The error box's text for a system error of opening or reading the file.
std::string FileErrorText(int error)
{
    switch (error) {
    case ENOENT: return "File not found";
    case ENOTDIR: return "Invalid filename";
    case EMFILE:
    case ENFILE: return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR: return "File access denied";
    default: return "I/O error " + std::to_string(error);
    }
}

std::string ReadWholeFile(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw RztError(FileErrorText(errno));
    constexpr size_t Chunk = 1 << 16;
    std::string text;
    // One chunk past the limit is enough to refuse the file.
    while (text.size() <= MaxSessionFileSize) {
        size_t old = text.size();
        text.resize(old + Chunk);
        size_t got = std::fread(text.data() + old, 1, Chunk, file.get());
        text.resize(old + got);
        if (got < Chunk) break;
    }
    if (std::ferror(file.get())) throw RztError(FileErrorText(errno));
    return text;
}

void CheckSessionText(std::string_view text)
{
    if (text.size() > MaxSessionFileSize) throw RztError(std::string(TooLarge));
    if (text.find('\0') != std::string_view::npos) throw RztError(std::string(Binary));
}

// The session file's lines, front to back. A line is the text up to a line
// feed, its carriage returns dropped; a Ctrl-Z ends its line's text. Past the
// end every line is empty. The lines are views into the file's text, cleaned
// in place, so they stay valid as long as the source lives.
class LineSource {
public:
    explicit LineSource(std::string text) : text_(std::move(text)) {}

    std::string_view Next();
    void Skip(int count)
    {
        while (count-- > 0) Next();
    }
    // The 1-based number of the line read last.
    int LineNumber() const { return lineNumber_; }
    // The file's encoding as the lines read so far tell it.
    TextEncoding Encoding() const { return encoding_.Encoding(); }

private:
    std::string_view Read();

    std::string text_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
    EncodingGuess encoding_;
};

std::string_view LineSource::Next()
{
    const std::string_view line = Read();
    encoding_.Read(line);
    return line;
}

std::string_view LineSource::Read()
{
    ++lineNumber_;
    if (pos_ >= text_.size()) return {};
    const size_t start = pos_;
    const size_t lineFeed = text_.find('\n', start);
    const size_t end = lineFeed == std::string::npos ? text_.size() : lineFeed;
    pos_ = lineFeed == std::string::npos ? text_.size() : lineFeed + 1;

    std::string_view line(text_.data() + start, end - start);
    line = line.substr(0, line.find(CtrlZ));
    if (line.find('\r') == std::string_view::npos) return line;
    // Dropping characters only moves the rest left, so it can be done in place.
    char* const first = text_.data() + start;
    char* out = first;
    for (char c : line)
        if (c != '\r') *out++ = c;
    return {first, static_cast<size_t>(out - first)};
}

// ---- Header ----

struct PlayerText {
    std::string_view name;
    std::string_view number;
};

// The name runs from column 8 up to the first "(" from there; the number
// from that "(" to the next ")". A line without either bracket gives an
// empty number text, which then fails its conversion.
PlayerText ParsePlayerLine(std::string_view line)
{
    constexpr size_t NameStart = 7;  // column 8
    std::string_view rest = line.substr(std::min(NameStart, line.size()));
    const size_t open = rest.find('(');
    if (open == std::string_view::npos) return {rest, {}};
    const size_t close = rest.find(')', open + 1);
    if (close == std::string_view::npos) return {rest.substr(0, open), {}};
    return {rest.substr(0, open), rest.substr(open + 1, close - open - 1)};
}

void ReadSeat(std::string_view line, std::string& name, Integer& number)
{
    PlayerText text = ParsePlayerLine(line);
    name = UpperCase(Trim(text.name));
    number = StrToInt(text.number);
}

// A time stamp "Fri Mar 13 20:15:07 2009" from column 31 gives
// "Fri,  Mar 13 2009,  20:15".
std::string EventDateOf(std::string_view line)
{
    return Columns(line, 31, 33) + ",  " + Columns(line, 35, 40) + Columns(line, 50, 54) + ",  "
           + Columns(line, 42, 46);
}

// The first test that holds decides; any other line is ignored.
void ReadHeaderLine(std::string_view line, SessionAttributes& header)
{
    if (line.starts_with("Generated")) header.EventDate = EventDateOf(line);
    else if (line.starts_with("South")) ReadSeat(line, header.SouthName, header.SouthNumber);
    else if (line.starts_with("North")) ReadSeat(line, header.NorthName, header.NorthNumber);
    else if (line.starts_with("West")) ReadSeat(line, header.WestName, header.WestNumber);
    else if (line.starts_with("East")) ReadSeat(line, header.EastName, header.EastNumber);
}

// ---- Deal records ----

bool IsColumnHeader(std::string_view line)
{
    const std::string letters = Columns(line, ColumnHeaderFirst, ColumnHeaderLast);
    return std::find(ColumnHeaders.begin(), ColumnHeaders.end(), letters) != ColumnHeaders.end();
}

// Play cell c of a row, columns 5c-1 and 5c: two blanks are a pass (0),
// anything else a card token.
Byte PlayCell(std::string_view line, int cell, int lineNumber, int deal, bool& anyCard)
{
    const std::string token = Columns(line, 5 * cell - 1, 5 * cell);
    if (token == "  ") return 0;
    if (token.size() == 2 && IsNoRankDigit(token[1]))
        throw RztError(readerText::TokenNoRank(lineNumber, deal, token));
    const Byte card = static_cast<Byte>(PlayedCardCode(token));
    anyCard = true;
    return card;
}

// Play rows from line up to and including the first empty line; the rows
// that no line fills hold EndOfPlays.
PlayTable ReadPlayRows(LineSource& lines, std::string_view line, int deal, bool& anyCard)
{
    PlayRow ended;
    ended.fill(EndOfPlays);
    PlayTable plays;
    plays.fill(ended);
    for (int row = 1; !line.empty(); ++row, line = lines.Next()) {
        if (row > PlayRowCount) throw RztError(readerText::TooManyPlayRows(lines.LineNumber(), deal));
        for (int cell = 1; cell <= SeatCount; ++cell)
            plays[row][cell] = PlayCell(line, cell, lines.LineNumber(), deal, anyCard);
    }
    return plays;
}

// Four integers, one per seat, from the left of the trimmed line, separated
// by one or more blanks; whatever follows the fourth is not read. A missing
// number is the empty text, which fails its conversion.
OneBased<Integer, SeatCount> ParseScoreLine(std::string_view line)
{
    const std::string text = Trim(line);
    std::string_view rest = text;
    OneBased<Integer, SeatCount> numbers;
    for (int k = 1; k <= SeatCount; ++k) {
        const size_t end = std::min(rest.find(' '), rest.size());
        numbers[k] = StrToInt(rest.substr(0, end));
        rest.remove_prefix(end);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    }
    return numbers;
}

// One deal record, lines 1 to 28 plus the column header and the play rows.
// deal is the record's place in the file.
void ReadDeal(LineSource& lines, int deal, OneDeal& record, bool& anyCard)
{
    record.DealNumber = static_cast<Byte>(StrToInt(Columns(lines.Next(), 6, 7)));
    record.Dealer = Columns(lines.Next(), 8, 8);
    for (int block = 1; block <= 3; ++block) {
        BlockLines blockLines;
        for (auto& line : blockLines) line = lines.Next();
        ReadHands(block, blockLines, deal, record);
    }
    lines.Skip(1);
    record.SelectedGame = Trim(lines.Next());
    for (int player = 1; player <= PlayerCount; ++player) record.Bidding[player] = Trim(lines.Next());
    lines.Skip(1);
    std::string_view firstRow = lines.Next();
    if (IsColumnHeader(firstRow)) firstRow = lines.Next();
    record.Plays = ReadPlayRows(lines, firstRow, deal, anyCard);
    record.DealScore = ParseScoreLine(lines.Next());
    lines.Skip(1);
    record.RunningScore = ParseScoreLine(lines.Next());
    lines.Skip(3);
}

// ---- Putting the session on view ----

// The scores of a deal whose dealer letter names no seat read as North's.
int ScoreDealer(const std::string& dealer)
{
    const int seat = SeatOfLetter(dealer);
    return IsSeat(seat) ? seat : North;
}

// Dealer-first file columns into seat order.
void FillScoreTable(Viewer& v)
{
    for (int d = 1; d <= DealCount; ++d) {
        const OneDeal& deal = v.Deals[d];
        const int dealer = ScoreDealer(deal.Dealer);
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const int column = ColumnOfSeat(dealer, seat);
            v.ScoreTable[d][seat] = deal.DealScore[column];
            v.ScoreTable[d][seat + SeatCount] = deal.RunningScore[column];
        }
    }
}

void ShowSessionTexts(Viewer& v)
{
    MainWindowState& f = v.Form1;
    auto shown = [&](const std::string& fileText) { return DisplayText(fileText, v.SessionEncoding); };
    f.Label2.visible = true;
    f.Label2.caption = shown(v.Session.EventDate);
    for (Element* label : {&f.Label4, &f.Label11, &f.Label12, &f.Label1, &f.Label3, &f.Label5, &f.Label6})
        label->visible = true;
    f.LNorth.caption = v.AliasOf(shown(v.Session.NorthName));
    f.LSouth.caption = v.AliasOf(shown(v.Session.SouthName));
    f.LWest.caption = v.AliasOf(shown(v.Session.WestName));
    f.LEast.caption = v.AliasOf(shown(v.Session.EastName));
}

}  // namespace

void ResetDealerTable(DealerList& table)
{
    for (DealerStatus& status : table) {
        status.GameChosen.fill(0);
        status.OpenDoubles.fill(OwedDoublesAtStart);
    }
}

void PutOnView(Viewer& v, LoadedSession&& loaded)
{
    ResetDealerTable(v.DealerTable);
    v.Session = std::move(loaded.header);
    v.Deals = std::move(loaded.deals);
    v.SessionEncoding = loaded.encoding;
    // Re-Deal once any session has had a card to replay; nothing disables it.
    if (loaded.anyCard) v.Form1.Button7.enabled = true;
    ShowSessionTexts(v);
    FillScoreTable(v);
    v.CurrentDeal = 1;
    ShowDeal(v, 1);
    v.Form1.LTrickNumber.visible = true;
    v.Form1.LTNumber.visible = true;
    v.Form1.Button1.enabled = true;
    v.Form1.Button2.enabled = false;
    v.Form1.LDealEnded.caption = std::string(caption::DealEnded);
}

void LoadSession(Viewer& v, const std::string& path) { LoadSessionText(v, ReadWholeFile(path)); }

void LoadSessionText(Viewer& v, std::string text)
{
    CheckSessionText(text);
    LineSource lines(std::move(text));
    // Header fields whose lines are missing keep the values they had.
    LoadedSession loaded{v.Session, {}, false};
    try {
        for (int i = 0; i < HeaderLineCount; ++i) ReadHeaderLine(lines.Next(), loaded.header);
        for (int d = 1; d <= DealCount; ++d) ReadDeal(lines, d, loaded.deals[d], loaded.anyCard);
    } catch (const RztError& e) {
        // The message may quote the file's text; the rest of it is ASCII.
        throw RztError(DisplayText(e.what(), lines.Encoding()));
    }
    loaded.encoding = lines.Encoding();
    PutOnView(v, std::move(loaded));
}
