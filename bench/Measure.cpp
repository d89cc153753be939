/*
 * Reads the clocks and the kernel's memory figures, picks percentiles and prints the report. A
 * missed target also sets a flag for the whole process, which `WasTargetMissed` later hands to
 * whoever decides the exit code.
 */
#include "Measure.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace brix::bench {
namespace {

bool wasTargetMissed = false;

// 2 s and 500,000,000 ns give 2500.
double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The field includes its colon. From "VmRSS:   51200 kB", `stod` skips the blanks, stops before
// the unit and yields 51200, which makes 50 MB.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("cannot read this process's use of memory");
}

void PrintLine(std::string_view figure, double value, std::string_view unit, std::string_view verdict) {
    // Figures without a unit, and those from 100 up, print without decimals.
    fmt::print("  {:<58}{:>9.{}f} {:<4}{}\n", figure, value, unit.empty() || value >= 100 ? 0 : 2, unit, verdict);
    std::fflush(stdout);
}

std::string Verdict(std::string_view relation, double target, bool isMet) {
    // Only ever raised: a later target that is met does not clear an earlier miss.
    wasTargetMissed |= !isMet;
    return fmt::format("target {} {:<5}{}", relation, target, isMet ? "met" : "MISSED");
}

}  // namespace

double Now() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double ThreadTime() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessTime() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(samples);
    // Rounds the position up. Of 10 samples, a share of 0.5 gives index 5, the upper of the middle
    // two, and 0.99 gives index 9, the largest.
    return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size() - 1)))];
}

void Print(std::string_view figure, double value, std::string_view unit) {
    PrintLine(figure, value, unit, "");
}

void PrintAtMost(std::string_view figure, double value, std::string_view unit, double target) {
    PrintLine(figure, value, unit, Verdict("<=", target, value <= target));
}

void PrintAtLeast(std::string_view figure, double value, std::string_view unit, double target) {
    PrintLine(figure, value, unit, Verdict(">=", target, value >= target));
}

bool WasTargetMissed() {
    return wasTargetMissed;
}

}  // namespace brix::bench
