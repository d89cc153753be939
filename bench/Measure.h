#pragma once

#include <string_view>
#include <vector>

/// Clocks, statistics and the lines of the report.
namespace brix::bench {

/// Milliseconds on a clock that all processes share.
double Now();
/// Milliseconds that this thread has spent on a processor. Other programs disturb it less, but it misses waits.
double ThreadTime();
/// The same for all the threads together.
double ProcessTime();

double ResidentMegabytes();
double PeakMegabytes();

/// The value that `share` of the samples do not exceed. Throws if there are none.
double Percentile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) {
    return Percentile(samples, 0.5);
}

void Print(std::string_view figure, double value, std::string_view unit);
void PrintAtMost(std::string_view figure, double value, std::string_view unit, double target);
void PrintAtLeast(std::string_view figure, double value, std::string_view unit, double target);
bool WasTargetMissed();

}  // namespace brix::bench
