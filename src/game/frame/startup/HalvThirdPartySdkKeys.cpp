/*
 * Copies the values for a branch out of the full set of keys into the fields that hold this
 * build's choice. The source fields must be filled before the update methods run.
 */
#include "game/frame/startup/HalvThirdPartySdkKeys.h"

namespace brix {

void HalvThirdPartySdkKeys::SetUpBranchData(ProjectBranch branch) {
    if (branch == ProjectBranch::UPLOAD_BUILD) {
        branchData = {false, liveBranchKey, liveBranchUri, liveBranchAppLink1, liveBranchAppLink2};
    } else {
        branchData = {true, testBranchKey, testBranchUri, testBranchAppLink1, testBranchAppLink2};
    }
}

const std::string& HalvThirdPartySdkKeys::GetGoolgeServiceAsset(ProjectBranch branch) const {
    return branch == ProjectBranch::UPLOAD_BUILD ? goolgeService_Dev : goolgeService_Upload;
}

const HalvMixPanelSetting& HalvThirdPartySdkKeys::GetCurrentMixpanelSetting(ProjectBranch branch) const {
    const auto index = static_cast<std::size_t>(branch);
    // A branch past the end of the list falls back to entry 0: with four entries, BOT at index 6
    // gets the first.
    return halvMixPanelSettingsList.at(index < halvMixPanelSettingsList.size() ? index : 0);
}

void HalvThirdPartySdkKeys::UpdateMixpanelSettings(ProjectBranch branch) {
    const HalvMixPanelSetting& current = GetCurrentMixpanelSetting(branch);
    mixpanelSettings.RunTimeToken = current.RunTimeToken;
    mixpanelSettings.DebugToken = current.DebugToken;
}

}  // namespace brix
