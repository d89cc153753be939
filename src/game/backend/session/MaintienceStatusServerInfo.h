#pragma once

#include <string>

namespace brix {

/// The backend's word on maintenance and on the oldest version that may play. Times are Unix seconds as decimal text.
struct MaintienceStatusServerInfo {
    std::string isMaintainenceOn;
    std::string maintainenceEndTime;
    std::string currentServerTime;
    std::string version;

    bool IsInMaintenance() const { return isMaintainenceOn == "1"; }
};

}  // namespace brix
