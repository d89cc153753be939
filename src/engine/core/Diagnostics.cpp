/*
 * Keeps reported faults in memory and writes them to standard error through the same spdlog logger
 * that carries the game's log lines. Faults go straight to Write, past the switch that Log obeys.
 * The count, the kept messages and the fatal mark last for the whole process until TakeErrors
 * resets all three.
 */
#include "engine/core/Diagnostics.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <utility>

#include "engine/core/FatalError.h"

namespace brix {
namespace {

/// A fault that repeats every frame must fill neither the memory nor the terminal.
constexpr std::size_t kMostKept = 100;

std::vector<std::string> errors;
int errorCount = 0;
bool wasFatal = false;
bool isLogEnabled = true;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("brix", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%l: %v");
        return made;
    }();
    return logger;
}

void Write(spdlog::level::level_enum level, std::string_view line) {
    // Passed as plain text and not as a format string, so braces in a message are written as they
    // stand.
    Logger().log(level, spdlog::string_view_t(line));
}

void Log(spdlog::level::level_enum level, std::string_view line) {
    if (isLogEnabled) Write(level, line);
}

}  // namespace

namespace Diagnostics {

void Report(std::string_view message) {
    ++errorCount;
    // Skipped reports still count: A, A, B, A gives a count of 4 but keeps and writes A, B, A.
    if (errors.size() >= kMostKept || (!errors.empty() && errors.back() == message)) return;
    errors.emplace_back(message);
    Write(spdlog::level::err, message);
}

void ReportCurrentException(std::string_view where) {
    try {
        // Rethrown to sort it by type; FatalError must be caught before its base std::exception,
        // or wasFatal would stay unset.
        throw;
    } catch (const FatalError& error) {
        FatalError::Report(error.what());
    } catch (const std::exception& error) {
        Report(std::string(where) + ": " + error.what());
    } catch (...) {
        Report(std::string(where) + ": unknown exception");
    }
}

int ErrorCount() {
    return errorCount;
}

std::vector<std::string> TakeErrors() {
    errorCount = 0;
    wasFatal = false;
    return std::exchange(errors, {});
}

}  // namespace Diagnostics

void FatalError::Report(std::string_view message) {
    wasFatal = true;
    Diagnostics::Report(message);
}

bool FatalError::WasReported() {
    return wasFatal;
}

namespace EngineLog {
void SetEnabled(bool enabled) {
    isLogEnabled = enabled;
}
bool IsEnabled() {
    return isLogEnabled;
}
void Info(std::string_view line) {
    Log(spdlog::level::info, line);
}
void Warning(std::string_view line) {
    Log(spdlog::level::warn, line);
}
void Error(std::string_view line) {
    Log(spdlog::level::err, line);
}
}  // namespace EngineLog

}  // namespace brix
