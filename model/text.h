#pragma once
// Text conversions shared by the session reader and the alias lookup.
#include <string>
#include <string_view>

#include "model/session.h"

// Removes every leading and trailing character with a code from 0 to 32.
std::string Trim(std::string_view text);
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
