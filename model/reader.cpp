#include "model/reader.h"

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "base/errors.h"
#include "model/hands.h"
#include "model/put_on_view.h"
#include "model/text.h"

namespace {

constexpr int HeaderLineCount = 11;
constexpr char CtrlZ = 26;

// A session line is some tens of characters. A far longer line is no
// session's; the bound keeps every text shown short enough that a step that
// recaptions the contract, the bidding and the names at this length stays
// well within its millisecond (README, "What RZT does with damaged files").
constexpr size_t MaxLineLength = 256;
constexpr std::string_view NotASession = "Not a session file: ";

// The four texts that mark a column-header line in columns 4-19 of a deal's
// line 22: seat letters above the first characters of the play cells.
constexpr std::array<std::string_view, 4> ColumnHeaders = {
    "W    N    E    S", "N    E    S    W", "E    S    W    N", "S    W    N    E"};
constexpr int ColumnHeaderFirst = 4, ColumnHeaderLast = 19;

// ---- The file and its lines ----

bool FolderExists(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    return folder.empty() || std::filesystem::is_directory(folder, error);
}

// The error box's text for a system error of opening or reading the file.
// A file missing from a folder that is missing too is a wrong path.
std::string FileErrorText(int error, const std::string& path)
{
    switch (error) {
    case ENOENT: return FolderExists(path) ? "File not found" : "Invalid filename";
    case ENOTDIR: return "Invalid filename";
    case EMFILE:
    case ENFILE: return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR: return "File access denied";
    default: return "I/O error " + std::to_string(error);
    }
}

// The session file, open for reading. A pipe or a device is refused, not
// read, as it may never end or never answer.
class SessionFile {
public:
    explicit SessionFile(const std::string& path);
    ~SessionFile();
    SessionFile(const SessionFile&) = delete;
    SessionFile& operator=(const SessionFile&) = delete;

    // Up to size bytes into buffer; 0 at the end of the file.
    size_t Read(char* buffer, size_t size);

private:
    [[noreturn]] void Refuse(const std::string& message);
    void RefuseAllButFiles(bool isFolder, bool isFile);

    std::string path_;
#ifdef _WIN32
    std::ifstream file_;
#else
    int fd_ = -1;
#endif
};

void SessionFile::RefuseAllButFiles(bool isFolder, bool isFile)
{
    if (isFolder) Refuse(FileErrorText(EISDIR, path_));
    if (!isFile) Refuse(std::string(NotASession) + "it is a pipe or a device, not a file");
}

#ifdef _WIN32
// The path is UTF-8; a status check comes first, as opening a pipe would wait.
SessionFile::SessionFile(const std::string& path) : path_(path)
{
    const auto name = std::filesystem::path(std::u8string(path.begin(), path.end()));
    std::error_code error;
    const auto status = std::filesystem::status(name, error);
    if (std::filesystem::exists(status)) RefuseAllButFiles(std::filesystem::is_directory(status),
                                                           std::filesystem::is_regular_file(status));
    file_.open(name, std::ios::binary);
    if (!file_) throw RztError(FileErrorText(errno, path));
}

SessionFile::~SessionFile() = default;

size_t SessionFile::Read(char* buffer, size_t size)
{
    file_.read(buffer, static_cast<std::streamsize>(size));
    if (file_.bad()) throw RztError(FileErrorText(errno, path_));
    return static_cast<size_t>(file_.gcount());
}

void SessionFile::Refuse(const std::string& message) { throw RztError(message); }
#else
// Opening never waits, so a pipe is refused rather than waited on.
SessionFile::SessionFile(const std::string& path) : path_(path)
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw RztError(FileErrorText(errno, path));
    struct stat status {};
    if (::fstat(fd_, &status) != 0) Refuse(FileErrorText(errno, path));
    RefuseAllButFiles(S_ISDIR(status.st_mode), S_ISREG(status.st_mode));
}

SessionFile::~SessionFile() { ::close(fd_); }

size_t SessionFile::Read(char* buffer, size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) return static_cast<size_t>(got);
        if (errno != EINTR) throw RztError(FileErrorText(errno, path_));
    }
}

void SessionFile::Refuse(const std::string& message)
{
    ::close(fd_);
    fd_ = -1;
    throw RztError(message);
}
#endif

// Most lines are blanks, letters, digits and signs, and need no cleaning.
bool IsPrintableAscii(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c < 0x7F; });
}

// The session file's lines, front to back, read only as far as the reader
// asks. A line is the text up to a line feed, its carriage returns dropped;
// a Ctrl-Z ends its line's text. Past the end every line is empty.
class LineSource {
public:
    explicit LineSource(std::string text) : buffer_(std::move(text)) {}
    explicit LineSource(SessionFile& file) : file_(&file) {}

    // The lines given out stay valid until the next line is read.
    // A line the reader takes text from: binary data in it is refused.
    std::string_view Next()
    {
        const std::string_view line = Read();
        RefuseBinary(line);
        return line;
    }
    // A line that is only tested, and ignored when no test holds.
    std::string_view NextTested() { return Read(); }
    void Skip(int count)
    {
        while (count-- > 0) Read();
    }
    // Refuses a NUL byte in the line read last.
    void RefuseBinary(std::string_view line) const
    {
        if (line.find('\0') != std::string_view::npos)
            throw RztError(std::string(NotASession) + "line " + std::to_string(lineNumber_) + " holds binary data");
    }
    // The 1-based number of the line read last.
    int LineNumber() const { return lineNumber_; }
    // The file's encoding as the lines read so far tell it.
    TextEncoding Encoding() const { return encoding_.Encoding(); }

private:
    std::string_view Read();
    std::string_view Clean(size_t start, std::string_view line);
    bool ReadMore();

    SessionFile* file_ = nullptr;  // none when the whole text is in buffer_
    std::string buffer_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
    EncodingGuess encoding_;
};

// Appends the next piece of the file to the buffer, dropping the lines
// already read; false at the end of the file.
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

// The next line, valid until the next read.
std::string_view LineSource::Read()
{
    ++lineNumber_;
    size_t scanned = 0;  // how much of the line has been searched for its end
    size_t lineFeed;
    while ((lineFeed = buffer_.find('\n', pos_ + scanned)) == std::string::npos) {
        scanned = buffer_.size() - pos_;
        if (scanned > MaxLineLength + 1 || !ReadMore()) break;  // + 1: the carriage return of a CRLF end
    }
    const size_t end = lineFeed == std::string::npos ? buffer_.size() : lineFeed;
    // The carriage return of a CRLF line end does not count.
    const size_t length = end - pos_ - (end > pos_ && buffer_[end - 1] == '\r');
    if (length > MaxLineLength)
        throw RztError(std::string(NotASession) + "line " + std::to_string(lineNumber_) + " is longer than " +
                       std::to_string(MaxLineLength) + " characters");
    const size_t start = pos_;
    pos_ = lineFeed == std::string::npos ? end : lineFeed + 1;

    const std::string_view line(buffer_.data() + start, end - start);
    return IsPrintableAscii(line) ? line : Clean(start, line);
}

// A line holding control characters or bytes beyond ASCII: its Ctrl-Z ends
// it, its carriage returns are dropped, and its bytes tell the encoding.
std::string_view LineSource::Clean(size_t start, std::string_view line)
{
    line = line.substr(0, line.find(CtrlZ));
    if (line.find('\r') != std::string_view::npos) {
        // Dropping characters only moves the rest left, so it can be done in place.
        char* const first = buffer_.data() + start;
        char* out = first;
        for (char c : line)
            if (c != '\r') *out++ = c;
        line = {first, static_cast<size_t>(out - first)};
    }
    encoding_.Read(line);
    return line;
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
void ReadHeaderLine(LineSource& lines, SessionAttributes& header)
{
    const std::string_view line = lines.NextTested();
    auto used = [&] {
        lines.RefuseBinary(line);
        return line;
    };
    if (line.starts_with("Generated")) header.EventDate = EventDateOf(used());
    else if (line.starts_with("South")) ReadSeat(used(), header.SouthName, header.SouthNumber);
    else if (line.starts_with("North")) ReadSeat(used(), header.NorthName, header.NorthNumber);
    else if (line.starts_with("West")) ReadSeat(used(), header.WestName, header.WestNumber);
    else if (line.starts_with("East")) ReadSeat(used(), header.EastName, header.EastNumber);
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
        std::array<std::string, 4> texts;  // kept while the next lines are read
        BlockLines blockLines;
        for (size_t i = 0; i < texts.size(); ++i) blockLines[i] = texts[i] = lines.Next();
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
    // Nothing after the last deal's running score line is read.
    if (deal < DealCount) lines.Skip(3);
}

void ReadAndShow(Viewer& v, LineSource& lines)
{
    // Header fields whose lines are missing keep the values they had.
    LoadedSession loaded{v.Session, {}, false};
    try {
        for (int i = 0; i < HeaderLineCount; ++i) ReadHeaderLine(lines, loaded.header);
        for (int d = 1; d <= DealCount; ++d) ReadDeal(lines, d, loaded.deals[d], loaded.anyCard);
    } catch (const RztError& e) {
        // The message may quote the file's text; the rest of it is ASCII.
        throw RztError(DisplayText(e.what(), lines.Encoding()));
    }
    loaded.encoding = lines.Encoding();
    PutOnView(v, std::move(loaded));
}

}  // namespace

void LoadSession(Viewer& v, const std::string& path)
{
    SessionFile file(path);
    LineSource lines(file);
    ReadAndShow(v, lines);
}

void LoadSessionText(Viewer& v, std::string text)
{
    LineSource lines(std::move(text));
    ReadAndShow(v, lines);
}
