#include "model/text.h"

#include <cstdint>

#include "base/errors.h"

std::string Trim(std::string_view text)
{
    auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t first = 0, last = text.size();
    while (first < last && isSpace(text[first])) ++first;
    while (last > first && isSpace(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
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

// The length of the well-formed UTF-8 sequence at text[at], 0 when there is none.
size_t Utf8Length(std::string_view text, size_t at)
{
    auto byte = [&](size_t i) -> unsigned { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0; };
    const unsigned first = byte(0);
    if (first < 0x80) return 1;
    for (const Utf8Lead& lead : Utf8Leads) {
        if (first < lead.first || first > lead.last) continue;
        if (byte(1) < lead.secondLow || byte(1) > lead.secondHigh) return 0;
        for (size_t i = 2; i < lead.length; ++i)
            if ((byte(i) & 0xC0) != 0x80) return 0;
        return lead.length;
    }
    return 0;
}

}  // namespace

void EncodingGuess::Read(std::string_view line)
{
    for (size_t at = 0; validUtf8_ && at < line.size();) {
        const size_t length = Utf8Length(line, at);
        validUtf8_ = length > 0;
        multiByte_ = multiByte_ || length > 1;
        at += length;
    }
}

TextEncoding EncodingGuess::Encoding() const
{
    return validUtf8_ && multiByte_ ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::string DisplayText(std::string_view bytes, TextEncoding encoding)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (c < 0x80) {
            text += static_cast<char>(c);
            ++at;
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
    if (text.size() <= Readable) return std::string(text);
    // Not through a UTF-8 character: back up to the start of the one cut
    // (in Windows-1252 text this may only make the quote a little shorter).
    constexpr size_t LongestContinuation = 3;
    size_t cut = Readable;
    auto continues = [&](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    while (Readable - cut < LongestContinuation && continues(cut)) --cut;
    return std::string(text.substr(0, cut)) + "...";
}
