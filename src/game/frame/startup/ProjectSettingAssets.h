#pragma once

#include <string>
#include <vector>

#include "game/frame/startup/HalvThirdPartySdkKeys.h"
#include "game/frame/startup/ProjectBranch.h"

namespace brix {

/// What kind of build this is: its branch, flags, version and kit keys.
struct ProjectSettingAssets {
    /// Throws `std::invalid_argument` unless `BundleVersionCode` holds a decimal integer.
    int GetBundleVersionCode() const;
    const std::string& GetVersion() const { return Version; }
    static std::string GetPackageName() { return "com.brix.pro2"; }
    /// The build symbols of this branch and its flags. An upload build has its development flags cleared.
    std::vector<std::string> GetDefineSymoblList();

    ProjectBranch CurrentProjectBranch = ProjectBranch::DEVELOPMENT_BUILD;
    bool ENABLE_REPORTER = false;
    bool ENABLE_DEBUG_DEFINE = false;
    bool ENABLE_LOG_WRITE = false;
    bool ENABLE_GAMEPLAY_TESTING = false;
    std::string BundleVersionCode;
    std::string Version;
    HalvThirdPartySdkKeys halvThirdPartySdkKeys;
};

}  // namespace brix
