#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brix {

/// The engine's own channel for faults. It cannot be silenced, and any report fails a test.
namespace Diagnostics {
void Report(std::string_view message);
/// Reports the exception being handled; call it only inside a catch block.
void ReportCurrentException(std::string_view where);
int ErrorCount();
/// The messages since the last call (a bounded number of them); also resets the count.
std::vector<std::string> TakeErrors();
}  // namespace Diagnostics

/// Runs `work`, and reports what it throws instead of passing it on.
template <class F>
void Guarded(std::string_view where, F&& work) {
    try {
        work();
    } catch (...) {
        Diagnostics::ReportCurrentException(where);
    }
}

/// The log that the game writes to and may switch off. Lines go to standard error.
namespace EngineLog {
void SetEnabled(bool enabled);
bool IsEnabled();
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
}  // namespace EngineLog

}  // namespace brix
