#include "model/text.h"

#include <algorithm>
#include <cstdint>

#include "base/errors.h"

std::string_view Trim(std::string_view text)
{
    auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t first = 0, last = text.size();
    while (first < last && isSpace(text[first])) ++first;
    while (last > first && isSpace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string UpperCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

std::string Columns(std::string_view line, int first, int last)
{
    if (first < 1 || last < first || static_cast<size_t>(first) > line.size()) return {};
    return std::string(line.substr(first - 1, last - first + 1));
}

namespace {

int DigitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

}  // namespace

Integer StrToInt(std::string_view text)
{
    auto fail = [&]() -> Integer { throw RztError("'" + QuotedText(text) + "' is not a valid integer value"); };
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size()) return fail();
    // Hexadecimal texts may spell any 32-bit pattern; decimal ones must fit the signed range.
    const std::int64_t limit = base == 16 ? 0xFFFFFFFFLL : (negative ? 0x80000000LL : 0x7FFFFFFFLL);
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        int d = DigitValue(text[i], base);
        if (d < 0) return fail();
        value = value * base + d;
        if (value > limit) return fail();
    }
    if (negative) value = -value;
    return static_cast<Integer>(static_cast<std::uint32_t>(value));
}

std::string IntToStr(long long value) { return std::to_string(value); }

namespace {

// Windows-1252's characters 0x80-0x9F; the five bytes it leaves unassigned
// stand for the C1 controls of the same code, as Latin-1's do.
constexpr char32_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t Replacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c)
{
    auto byte = [&](unsigned value) { out += static_cast<char>(value); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

// Well-formed UTF-8 by its first byte: the sequence's length and the range
// its second byte must fall in (the Unicode standard's table of them).
struct Utf8Lead {
    unsigned first, last;  // the lead bytes of this row
    size_t length;
    unsigned secondLow, secondHigh;
};
constexpr Utf8Lead Utf8Leads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},  // no overlong forms
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},  // no surrogates
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},  // no overlong forms
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},  // nothing above U+10FFFF
};

const Utf8Lead* LeadOf(unsigned byte)
{
    for (const Utf8Lead& lead : Utf8Leads)
        if (byte >= lead.first && byte <= lead.last) return &lead;
    return nullptr;
}

constexpr unsigned ContinuationLow = 0x80, ContinuationHigh = 0xBF;
// A UTF-8 character is a lead byte and at most three continuation bytes.
constexpr int MostContinuationBytes = 3;

bool IsContinuation(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= ContinuationLow && byte <= ContinuationHigh;
}

// The length of the well-formed UTF-8 sequence at text[at], 0 when there is none.
size_t Utf8Length(std::string_view text, size_t at)
{
    auto byte = [&](size_t i) -> unsigned { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0; };
    const unsigned first = byte(0);
    if (first < 0x80) return 1;
    const Utf8Lead* lead = LeadOf(first);
    if (!lead || byte(1) < lead->secondLow || byte(1) > lead->secondHigh) return 0;
    for (size_t i = 2; i < lead->length; ++i)
        if (byte(i) < ContinuationLow || byte(i) > ContinuationHigh) return 0;
    return lead->length;
}

}  // namespace

void EncodingGuess::ReadPart(std::string_view piece)
{
    // Most of a session is ASCII, which tells nothing.
    size_t at = 0;
    if (pending_ == 0)
        while (at < piece.size() && static_cast<unsigned char>(piece[at]) < 0x80) ++at;
    for (; validUtf8_ && at < piece.size(); ++at) {
        const auto byte = static_cast<unsigned char>(piece[at]);
        if (byte < 0x80 && pending_ == 0) continue;
        if (pending_ > 0) {
            validUtf8_ = byte >= nextLow_ && byte <= nextHigh_;
            --pending_;
            nextLow_ = ContinuationLow, nextHigh_ = ContinuationHigh;
        } else {
            const Utf8Lead* lead = LeadOf(byte);
            validUtf8_ = lead != nullptr;
            if (!lead) break;
            multiByte_ = true;
            pending_ = lead->length - 1;
            nextLow_ = lead->secondLow, nextHigh_ = lead->secondHigh;
        }
    }
}

// A character cut short by its line's end is no UTF-8.
void EncodingGuess::EndLine()
{
    validUtf8_ = validUtf8_ && pending_ == 0;
    pending_ = 0;
}

TextEncoding EncodingGuess::Encoding() const
{
    return validUtf8_ && multiByte_ ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

size_t CharacterLength(std::string_view text, size_t at, TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? std::max<size_t>(Utf8Length(text, at), 1) : 1;
}

size_t CharacterCount(std::string_view text, TextEncoding encoding)
{
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += CharacterLength(text, at, encoding)) ++count;
    return count;
}

std::string_view WholeColumns(std::string_view line, int first, int last, TextEncoding encoding)
{
    if (first < 1 || last < first || static_cast<size_t>(first) > line.size()) return {};
    size_t begin = static_cast<size_t>(first - 1), end = std::min(static_cast<size_t>(last), line.size());
    if (encoding == TextEncoding::Utf8) {
        // Text read as UTF-8 is well-formed: a character cut at either end
        // is whole within its continuation bytes.
        for (int i = 0; i < MostContinuationBytes && begin > 0 && IsContinuation(line[begin]); ++i) --begin;
        for (int i = 0; i < MostContinuationBytes && end < line.size() && IsContinuation(line[end]); ++i) ++end;
    }
    return line.substr(begin, end - begin);
}

std::string DisplayText(std::string_view bytes, TextEncoding encoding)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (c < 0x80) {  // a run of ASCII, as most text is, goes in one step
            const auto run = std::find_if(bytes.begin() + at, bytes.end(), [](char b) { return b & 0x80; });
            const size_t end = static_cast<size_t>(run - bytes.begin());
            text.append(bytes.substr(at, end - at));
            at = end;
        } else if (encoding == TextEncoding::Windows1252) {
            AppendUtf8(text, c < 0xA0 ? Windows1252High[c - 0x80] : c);
            ++at;
        } else if (const size_t length = Utf8Length(bytes, at)) {
            text.append(bytes.substr(at, length));
            at += length;
        } else {
            AppendUtf8(text, Replacement);
            ++at;
        }
    }
    return text;
}

std::string QuotedText(std::string_view text)
{
    constexpr size_t Readable = 60;
    std::string quote(text.substr(0, Readable));
    // A NUL would end the message: it shows as a blank, as in captions.
    std::replace(quote.begin(), quote.end(), '\0', ' ');
    if (text.size() <= Readable) return quote;
    // Not through a UTF-8 character: back up to the start of the one cut
    // (in Windows-1252 text this may only make the quote a little shorter).
    size_t cut = Readable;
    while (Readable - cut < MostContinuationBytes && IsContinuation(text[cut])) --cut;
    return quote.substr(0, cut) + "...";
}
