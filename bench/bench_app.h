#pragma once
// The running program the window benchmarks drive: the real four windows,
// created by the real start-up in this process, with the platform's
// interactive services replaced so that nothing blocks.
#include <string>

class TForm1;

TForm1& BenchMainWindow();
// Loads the session at path through File > Load File; returns the error
// box's text when the load failed, else nothing.
std::string LoadSessionInWindow(const std::string& path);
