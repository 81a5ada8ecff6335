/*
 * Runs a program through the shell with popen, gathers all it prints, and parses the leading
 * whitespace-separated numbers; Quoted makes the program path one shell word, while the arguments
 * pass through unquoted.
 */
#include "run_probe.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include <sys/wait.h>

std::string Quoted(const std::string& word)
{
    std::string quoted = "'";
    // Each single quote becomes '\'' (close, escaped quote, reopen), so it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::vector<double> RunProbe(const std::string& program, const std::string& arguments)
{
    const std::string command = Quoted(program) + " " + arguments;
    FILE* out = popen(command.c_str(), "r");
    if (!out) throw std::runtime_error("cannot start " + command);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    const int status = pclose(out);
    // A death by signal counts as failure, as does a nonzero exit.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(command + " failed");
    std::istringstream numbers(text);
    std::vector<double> values;
    // Parsing stops at the first non-numeric token, so anything printed after it is ignored.
    for (double x; numbers >> x;) values.push_back(x);
    if (values.empty()) throw std::runtime_error(command + " printed no figure");
    return values;
}
