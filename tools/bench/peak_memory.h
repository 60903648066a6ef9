#pragma once

#include <fstream>
#include <string>

/// The most memory that this program has had resident. Unlike `getrusage`, it leaves out the program that
/// started this one.
inline double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}
