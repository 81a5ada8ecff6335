#include "model/reader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "base/errors.h"
#include "model/hands.h"
#include "model/put_on_view.h"
#include "model/session_file.h"
#include "model/text.h"

namespace {

constexpr int HeaderLineCount = 11;
constexpr char CtrlZ = 26;

// A session line is some tens of characters, and no real one comes near this
// bound. It holds a hostile file's texts to a size that memory and the
// window's layout bear (README, "What RZT does with damaged files"). Lines or
// their parts that are not read may be of any length.
constexpr size_t MaxLineLength = 1 << 16;

// The four texts that mark a column-header line in columns 4-19 of a deal's
// line 22: seat letters above the first characters of the play cells.
constexpr std::array<std::string_view, 4> ColumnHeaders = {
    "W    N    E    S", "N    E    S    W", "E    S    W    N", "S    W    N    E"};
constexpr int ColumnHeaderFirst = 4, ColumnHeaderLast = 19;

// ---- The file's lines ----

// Most lines are blanks, letters, digits and signs.
bool IsPrintableAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c < 0x7F; });
}

// The session file's lines, front to back, read only as far as the reader
// asks. A line is the text up to a line feed, its carriage returns dropped;
// a Ctrl-Z ends its line's text. Past the end every line is empty. A leading
// UTF-8 byte-order mark is no part of the first line.
class LineSource {
public:
    explicit LineSource(std::string text) : buffer_(std::move(text)) {}
    explicit LineSource(SessionFile& file) : file_(&file) {}

    struct Line {
        std::string_view text;  // the line's first KeptBytes bytes, valid until the next read
        bool cut = false;       // the line goes on past text
    };
    Line Next() { return Read(KeptBytes); }
    // Lines that are not read at all.
    void Skip(int count)
    {
        while (count-- > 0) Read(0);
    }
    // The part of a line up to end, where the reader stops reading it; a part
    // longer than MaxLineLength characters is refused.
    std::string_view Part(const Line& line, size_t end) const
    {
        const std::string_view part = line.text.substr(0, end);
        if ((line.cut && part.size() == line.text.size()) || CharacterCount(part, Encoding()) > MaxLineLength)
            throw RztError(std::string(NotASession) + "line " + std::to_string(lineNumber_) + " is longer than "
                           + std::to_string(MaxLineLength) + " characters");
        return part;
    }
    std::string_view Whole(const Line& line) const { return Part(line, std::string_view::npos); }
    // The 1-based number of the line read last.
    int LineNumber() const { return lineNumber_; }
    // The file's encoding as the lines read so far tell it.
    TextEncoding Encoding() const { return encoding_.Encoding(); }

private:
    // A UTF-8 character is at most four bytes: the longest line that a text
    // may come from fits.
    static constexpr size_t KeptBytes = 4 * MaxLineLength;

    Line Read(size_t keep);
    bool Take(std::string_view piece, size_t keep, bool& cut);
    void Keep(std::string_view text, size_t keep, bool& cut);
    bool ReadMore();
    void SkipByteOrderMark();

    SessionFile* file_ = nullptr;  // none when the whole text is in buffer_
    std::string buffer_;
    size_t pos_ = 0;
    std::string kept_;  // of the line read last
    int lineNumber_ = 0;
    EncodingGuess encoding_;
};

// Appends the next piece of the file to the buffer, dropping what has been
// read; false at the end of the file.
bool LineSource::ReadMore()
{
    if (!file_) return false;
    constexpr size_t Piece = 1 << 16;
    buffer_.erase(0, pos_);
    pos_ = 0;
    const size_t old = buffer_.size();
    buffer_.resize(old + Piece);
    const size_t got = file_->Read(buffer_.data() + old, Piece);
    buffer_.resize(old + got);
    return got > 0;
}

void LineSource::SkipByteOrderMark()
{
    constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
    while (buffer_.size() < Utf8Mark.size() && ReadMore()) {
    }
    if (buffer_.starts_with(Utf8Mark)) pos_ = Utf8Mark.size();
}

// The next line's first keep bytes. The rest of the line is read past, in
// pieces, and so is any line of any length.
LineSource::Line LineSource::Read(size_t keep)
{
    if (lineNumber_++ == 0) SkipByteOrderMark();
    kept_.clear();
    bool cut = false, ended = false;  // ended: by a Ctrl-Z
    for (;;) {
        if (pos_ == buffer_.size() && !ReadMore()) break;  // the end of the file ends the line
        const size_t lineFeed = buffer_.find('\n', pos_);
        const size_t end = lineFeed == std::string::npos ? buffer_.size() : lineFeed;
        if (!ended) ended = Take(std::string_view(buffer_).substr(pos_, end - pos_), keep, cut);
        pos_ = lineFeed == std::string::npos ? end : lineFeed + 1;
        if (lineFeed != std::string::npos) break;
    }
    encoding_.EndLine();
    return {kept_, cut};
}

// Keeps the text of a piece of the line up to keep bytes in all, its
// carriage returns dropped. True when a Ctrl-Z ends the line's text in this
// piece.
bool LineSource::Take(std::string_view piece, size_t keep, bool& cut)
{
    if (IsPrintableAscii(piece)) {  // as most lines are: nothing to drop
        Keep(piece, keep, cut);
        return false;
    }
    const size_t ctrlZ = piece.find(CtrlZ);
    for (std::string_view rest = piece.substr(0, ctrlZ); !rest.empty();) {
        const size_t carriageReturn = std::min(rest.find('\r'), rest.size());
        Keep(rest.substr(0, carriageReturn), keep, cut);
        rest.remove_prefix(std::min(carriageReturn + 1, rest.size()));
    }
    return ctrlZ != std::string_view::npos;
}

// Text of the line: kept up to keep bytes in all; its bytes tell the encoding.
void LineSource::Keep(std::string_view text, size_t keep, bool& cut)
{
    encoding_.ReadPart(text);
    const size_t room = keep - kept_.size();
    kept_.append(text.substr(0, room));
    cut = cut || text.size() > room;
}

// ---- Header ----

struct PlayerText {
    std::string_view name;
    std::string_view number;
    size_t end;  // where the reading of the line ends: after the ")", or at its end
};

// The name runs from column 8 up to the first "(" from there; the number
// from that "(" to the next ")". A line without either bracket gives an
// empty number text, which then fails its conversion.
PlayerText ParsePlayerLine(std::string_view line)
{
    constexpr size_t NameStart = 7;  // column 8
    const size_t start = std::min(NameStart, line.size());
    const std::string_view rest = line.substr(start);
    const size_t open = rest.find('(');
    if (open == std::string_view::npos) return {rest, {}, line.size()};
    const size_t close = rest.find(')', open + 1);
    if (close == std::string_view::npos) return {rest.substr(0, open), {}, line.size()};
    return {rest.substr(0, open), rest.substr(open + 1, close - open - 1), start + close + 1};
}

void ReadSeat(const LineSource& lines, const LineSource::Line& line, std::string& name, Integer& number)
{
    const PlayerText text = ParsePlayerLine(line.text);
    lines.Part(line, text.end);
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
void ReadHeaderLine(LineSource& lines, SessionAttributes& header)
{
    const LineSource::Line line = lines.Next();
    const std::string_view text = line.text;
    if (text.starts_with("Generated")) header.EventDate = EventDateOf(text);
    else if (text.starts_with("South")) ReadSeat(lines, line, header.SouthName, header.SouthNumber);
    else if (text.starts_with("North")) ReadSeat(lines, line, header.NorthName, header.NorthNumber);
    else if (text.starts_with("West")) ReadSeat(lines, line, header.WestName, header.WestNumber);
    else if (text.starts_with("East")) ReadSeat(lines, line, header.EastName, header.EastNumber);
}

// ---- Deal records ----

bool IsColumnHeader(std::string_view line)
{
    const std::string letters = Columns(line, ColumnHeaderFirst, ColumnHeaderLast);
    return std::find(ColumnHeaders.begin(), ColumnHeaders.end(), letters) != ColumnHeaders.end();
}

// Columns that hold a number, with the whole characters they cut, which a
// failure then quotes.
Integer ColumnsNumber(const LineSource& lines, std::string_view line, int first, int last)
{
    return StrToInt(WholeColumns(line, first, last, lines.Encoding()));
}

// Play cell c of a row, columns 5c-1 and 5c: two blanks are a pass (0),
// anything else a card token.
Byte PlayCell(const LineSource& lines, std::string_view line, int cell, int deal, bool& anyCard)
{
    const TextEncoding encoding = lines.Encoding();
    const std::string_view token = WholeColumns(line, 5 * cell - 1, 5 * cell, encoding);
    if (token == "  ") return 0;
    if (IsNoRankDigit(TokenRank(token, encoding))) throw RztError(readerText::TokenNoRank(lines.LineNumber(), deal, token));
    const Byte card = static_cast<Byte>(PlayedCardCode(token, encoding));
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
    for (int row = 1; !line.empty(); ++row, line = lines.Next().text) {
        if (row > PlayRowCount) throw RztError(readerText::TooManyPlayRows(lines.LineNumber(), deal));
        for (int cell = 1; cell <= SeatCount; ++cell) plays[row][cell] = PlayCell(lines, line, cell, deal, anyCard);
    }
    return plays;
}

// Four integers, one per seat, from the left of the trimmed line, separated
// by one or more blanks; whatever follows the fourth is not read. A missing
// number is the empty text, which fails its conversion.
OneBased<Integer, SeatCount> ReadScoreLine(const LineSource& lines, const LineSource::Line& line)
{
    std::string_view text = Trim(line.text);
    if (line.cut) text = line.text.substr(static_cast<size_t>(text.data() - line.text.data()));  // the line goes on
    std::array<std::string_view, SeatCount> numbers;
    std::string_view rest = text;
    for (std::string_view& number : numbers) {
        number = rest.substr(0, rest.find(' '));
        rest.remove_prefix(number.size());
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    }
    const std::string_view fourth = numbers.back();
    const size_t end = fourth.empty() ? line.text.size()
                                      : static_cast<size_t>(fourth.data() - line.text.data()) + fourth.size();
    lines.Part(line, end < line.text.size() ? end : std::string_view::npos);
    OneBased<Integer, SeatCount> values;
    for (int k = 1; k <= SeatCount; ++k) values[k] = StrToInt(numbers[static_cast<size_t>(k - 1)]);
    return values;
}

// A line whose whole text, trimmed, is kept.
std::string TextLine(LineSource& lines) { return std::string(Trim(lines.Whole(lines.Next()))); }

// One deal record, lines 1 to 28 plus the column header and the play rows.
// deal is the record's place in the file.
void ReadDeal(LineSource& lines, int deal, OneDeal& record, bool& anyCard)
{
    record.DealNumber = static_cast<Byte>(ColumnsNumber(lines, lines.Next().text, 6, 7));
    record.Dealer = Columns(lines.Next().text, 8, 8);
    for (int block = 1; block <= 3; ++block) {
        std::array<std::string, 4> texts;  // kept while the next lines are read
        BlockLines blockLines;
        for (size_t i = 0; i < texts.size(); ++i) blockLines[i] = texts[i] = lines.Next().text;
        ReadHands(block, blockLines, deal, record, lines.Encoding());
    }
    lines.Skip(1);
    record.SelectedGame = TextLine(lines);
    for (int player = 1; player <= PlayerCount; ++player) record.Bidding[player] = TextLine(lines);
    lines.Skip(1);
    std::string_view firstRow = lines.Next().text;
    if (IsColumnHeader(firstRow)) firstRow = lines.Next().text;
    record.Plays = ReadPlayRows(lines, firstRow, deal, anyCard);
    record.DealScore = ReadScoreLine(lines, lines.Next());
    lines.Skip(1);
    record.RunningScore = ReadScoreLine(lines, lines.Next());
    // Nothing after the last deal's running score line is read.
    if (deal < DealCount) lines.Skip(3);
}

// The session in the file, not yet on view. Header fields whose lines are
// missing keep the values of header.
LoadedSession ReadSession(const SessionAttributes& header, LineSource& lines)
{
    LoadedSession loaded{header, {}, false};
    try {
        for (int i = 0; i < HeaderLineCount; ++i) ReadHeaderLine(lines, loaded.header);
        for (int d = 1; d <= DealCount; ++d) ReadDeal(lines, d, loaded.deals[d], loaded.anyCard);
    } catch (const RztError& e) {
        // The message may quote the file's text; the rest of it is ASCII.
        throw RztError(DisplayText(e.what(), lines.Encoding()));
    }
    loaded.encoding = lines.Encoding();
    return loaded;
}

}  // namespace

void LoadSession(Viewer& v, const std::string& path, const std::function<void()>& afterEachRead)
{
    SessionFile file(path, afterEachRead);
    LineSource lines(file);
    LoadedSession loaded;
    try {
        loaded = ReadSession(v.Session, lines);
    } catch (const RztError&) {
        file.RefuseIfChanged();  // the true cause of whatever failed
        throw;
    }
    file.RefuseIfChanged();
    PutOnView(v, std::move(loaded));
}

void LoadSessionText(Viewer& v, std::string text)
{
    LineSource lines(std::move(text));
    PutOnView(v, ReadSession(v.Session, lines));
}
