#include "platform/paths.h"

#include <cstdlib>

std::string PlatformPath(std::string_view windowsPath)
{
#ifdef _WIN32
    return std::string(windowsPath);
#else
    constexpr std::string_view drive = "C:\\";
    std::string rest(windowsPath.substr(windowsPath.starts_with(drive) ? drive.size() : 0));
    for (char& c : rest)
        if (c == '\\') c = '/';
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + rest;
#endif
}
