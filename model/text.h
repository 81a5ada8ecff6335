#pragma once
// Text conversions shared by the session reader and the alias lookup, and
// the one turn of a file's bytes into the text shown on screen.
#include <string>
#include <string_view>

#include "model/session.h"

// Removes every leading and trailing character with a code from 0 to 32.
std::string_view Trim(std::string_view text);
// Upper-cases the letters a to z only.
std::string UpperCase(std::string_view text);
// Columns first..last (1-based) of a line, as far as the line reaches.
std::string Columns(std::string_view line, int first, int last);
// The runtime's integer conversion: leading blanks, a sign, decimal digits,
// or "$", "x", "0x" hexadecimal, within 32 bits. Anything else throws
// RztError "'TEXT' is not a valid integer value".
Integer StrToInt(std::string_view text);
// Plain decimal text: a minus sign for negatives, no padding.
std::string IntToStr(long long value);

// How a session file's bytes are read as characters. Pure ASCII reads the
// same either way.
enum class TextEncoding { Windows1252, Utf8 };

// Decides a file's encoding over the lines read so far: valid UTF-8
// throughout with at least one multi-byte sequence is UTF-8 (newer tools
// write it); anything else is Windows-1252, as older ones do.
class EncodingGuess {
public:
    // A whole line.
    void Read(std::string_view line)
    {
        ReadPart(line);
        EndLine();
    }
    // A line in pieces, as it is read: a character may span two pieces, but
    // not two lines.
    void ReadPart(std::string_view piece);
    void EndLine();
    TextEncoding Encoding() const;

private:
    bool validUtf8_ = true;
    bool multiByte_ = false;
    // Of a character begun in an earlier piece: its bytes still to come, and
    // the range of the next one.
    size_t pending_ = 0;
    unsigned nextLow_ = 0, nextHigh_ = 0;
};

// The length in bytes of the character at text[at]: in UTF-8 text a
// well-formed sequence, anything else one byte.
size_t CharacterLength(std::string_view text, size_t at, TextEncoding encoding);
size_t CharacterCount(std::string_view text, TextEncoding encoding);
// Columns first..last (1-based) of a line, as far as the line reaches, with
// the whole characters that they cut: a column is one byte, a UTF-8
// character up to four.
std::string_view WholeColumns(std::string_view line, int first, int last, TextEncoding encoding);

// A file's bytes as the UTF-8 text shown on screen. Bytes that are no UTF-8
// (a column cut through a character) show as U+FFFD.
std::string DisplayText(std::string_view bytes, TextEncoding encoding);

// A file's text as a message quotes it: a long text only up to a readable
// length, with "..." after it.
std::string QuotedText(std::string_view text);
