/*
 * Builds the error box's title from the running program's path and its text from the message.
 */
#include "platform/error_text.h"

#include <cctype>

std::string ErrorBoxTitle(std::string_view programPath)
{
    const auto slash = programPath.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
    // With no "." in the name, npos keeps it whole, so "rzt.exe" and "rzt" both give "Rzt".
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (size_t i = 0; i < title.size(); ++i) {
        const auto c = static_cast<unsigned char>(title[i]);
        title[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return title;
}

std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    // An empty message stays empty, and one ending in ")", such as a picture's decoding error, is
    // left as it is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}
