#pragma once
// What the start-up and memory probes share: each runs once in a fresh
// process, offscreen, and prints its figures on one line of standard output.
#include <chrono>
#include <cstdlib>

#include <sys/resource.h>

#include <QApplication>

// The peak resident memory of this process so far, in kB.
inline long PeakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kB on Linux
}

inline void UseOffscreenPlatform() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }

// Lets the windows shown be laid out and painted, as the event loop does
// before the first click can reach them.
inline void SettleWindows() { QApplication::processEvents(); }

inline long long NanosSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}
