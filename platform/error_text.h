#pragma once
// The texts of the standard error box.
#include <string>
#include <string_view>

// The program file's name without its folder, cut before its first ".",
// every letter after the first in lower case: "/usr/bin/rzt" gives "Rzt".
std::string ErrorBoxTitle(std::string_view programPath);
// The message, with a full stop added when its last character sorts after ".".
std::string ErrorBoxText(std::string_view message);
