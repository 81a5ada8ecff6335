#pragma once
// Running a probe, or any program, in a fresh process for its figures.
#include <string>
#include <vector>

// The word quoted for the shell.
std::string Quoted(const std::string& word);
// Runs the program with these shell words and returns the numbers it
// printed; throws when it failed or printed none.
std::vector<double> RunProbe(const std::string& program, const std::string& arguments);
