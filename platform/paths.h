#pragma once
// The program's fixed places. On Windows they stand as written; elsewhere the
// drive folder "C:\Talvo" is the Talvo folder in the user's home.
#include <string>
#include <string_view>

constexpr std::string_view SessionsFolder = "C:\\Talvo\\Sessions";
constexpr std::string_view AliasWorkbook = "C:\\Talvo\\Excels\\Aliases.xls";

// Maps a "C:\Talvo\..." path onto this platform.
std::string PlatformPath(std::string_view windowsPath);
