/*
 * Turns the raw build settings into values that can be used: a numeric version code and the list
 * of build symbols.
 */
#include "game/frame/startup/ProjectSettingAssets.h"

#include <stdexcept>
#include <utility>

#include "game/frame/util/StringExtensions.h"

namespace brix {

int ProjectSettingAssets::GetBundleVersionCode() const {
    const auto code = StringExtensions::ParseLong(BundleVersionCode);
    // `ParseLong` can return more than an `int` holds; 2147483648, for example, is rejected here
    // instead of being narrowed to a wrong number.
    if (!std::in_range<int>(code)) throw std::invalid_argument("The version code is out of range");
    return static_cast<int>(code);
}

std::vector<std::string> ProjectSettingAssets::GetDefineSymoblList() {
    using enum ProjectBranch;
    // This clears the members themselves, not copies, so the flags stay off for whoever reads the
    // object after this call.
    if (CurrentProjectBranch == UPLOAD_BUILD) {
        ENABLE_REPORTER = ENABLE_DEBUG_DEFINE = ENABLE_LOG_WRITE = ENABLE_GAMEPLAY_TESTING = false;
    }
    // The range test depends on the order of the enumerators: a branch placed between these two
    // counts as a release and contributes its own name.
    const bool isRelease = CurrentProjectBranch >= STAGING_BUILD && CurrentProjectBranch <= UPLOAD_BUILD;
    std::vector<std::string> symbols{std::string(isRelease ? ToString(CurrentProjectBranch) : "DEVLOPMENT_BUILD")};
    if (ENABLE_REPORTER) symbols.emplace_back("ENABLE_REPORTER");
    if (ENABLE_DEBUG_DEFINE) symbols.emplace_back("DEBUG_DEFINE");
    if (ENABLE_LOG_WRITE) symbols.emplace_back("ENABLE_LOG_WRITE");
    if (ENABLE_GAMEPLAY_TESTING) symbols.emplace_back("ENABLE_GAMEPLAY_TESTING");
    return symbols;
}

}  // namespace brix
