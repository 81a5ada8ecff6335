// rzt-workbook-reader: reads the alias workbook whose path comes as bytes on
// standard input, and writes the table, or the cause of the failure, to
// standard output for the program that started it. A program of its own,
// because the workbook library can crash on a damaged file.
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "platform/workbook_reading.h"

int main()
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::string path;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) path.append(buffer, got);
    const std::string answer = ReadWorkbookAnswer(path);
    const bool written = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
