// Time and memory, of this process and of one that it starts.
#pragma once

#include <string>
#include <vector>

namespace bench {

/// Both count from some fixed moment; the second adds up the work of all threads.
double WallSeconds();
double ProcessorSeconds();

double ResidentMegabytes();
double PeakMegabytes();

struct Startup {
    /// From starting the program until it first wrote to standard output.
    double seconds = 0;
    double peakMegabytes = 0;
};

/// Runs a program that lies beside this one to its end. Throws unless it writes something and succeeds.
Startup MeasureStartup(const std::string& program, std::vector<std::string> arguments = {});

}  // namespace bench
