// rzt-workbook-reader PATH: reads the alias workbook at PATH and writes the
// table, or the cause of the failure, to standard output for the program that
// started it. A program of its own, because the workbook library can crash
// on a damaged file.
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "platform/workbook_reading.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WORKBOOK\n", argv[0]);
        return 2;
    }
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::string answer = ReadWorkbookAnswer(argv[1]);
    const bool written = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
