#include "platform/paths.h"

#include <cstdlib>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32
// HOME, or when it is unset or empty the user database's home folder, as the
// platform's own lookup does; never the folder the program was started in.
std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}
#endif

}  // namespace

std::string PlatformPath(std::string_view windowsPath)
{
#ifdef _WIN32
    return std::string(windowsPath);
#else
    constexpr std::string_view drive = "C:\\";
    std::string rest(windowsPath.substr(windowsPath.starts_with(drive) ? drive.size() : 0));
    for (char& c : rest)
        if (c == '\\') c = '/';
    return HomeFolder() + "/" + rest;
#endif
}
