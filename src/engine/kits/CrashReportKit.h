#pragma once

#include <string>

namespace brix {

/// The service that keeps notes to go with a crash report.
class CrashReportKit {
public:
    virtual ~CrashReportKit() = default;

    virtual void Log(const std::string& line) = 0;
};

}  // namespace brix
