#pragma once

#include <string>
#include <vector>

#include "game/frame/startup/ProjectBranch.h"

namespace brix {

struct HalvMixPanelSetting {
    std::string name;
    std::string RunTimeToken;
    std::string DebugToken;
};

/// The keys of the outside kits for every branch, and the ones chosen from them for this build.
struct HalvThirdPartySdkKeys {
    struct BranchData {
        bool testMode = true;
        std::string key;
        std::string uri;
        std::string appLink1;
        std::string appLink2;
    };

    const std::string& GetIronSourceApiKey() const { return ironSourceMediationSettings.AndroidAppKey; }
    /// The deep-link kit gets its live values in an upload build and its test values in every other.
    void SetUpBranchData(ProjectBranch branch);
    const std::string& GetGoolgeServiceAsset(ProjectBranch branch) const;
    /// The branch's entry, or the first where the list has none for it. Throws if the list is empty.
    const HalvMixPanelSetting& GetCurrentMixpanelSetting(ProjectBranch branch) const;
    void UpdateMixpanelSettings(ProjectBranch branch);
    void UpdateIronSourceSettings() { ironSourceMediationSettings.AndroidAppKey = IronSourceAndroidApiKey; }

    std::vector<HalvMixPanelSetting> halvMixPanelSettingsList;
    struct {
        std::string AppId;
    } facebookSettings;
    std::string IronSourceAndroidApiKey;
    std::string goolgeService_Dev;
    std::string goolgeService_Upload;
    std::string liveBranchKey, liveBranchUri, liveBranchAppLink1, liveBranchAppLink2;
    std::string testBranchKey, testBranchUri, testBranchAppLink1, testBranchAppLink2;

    // Chosen for this build.
    HalvMixPanelSetting mixpanelSettings;
    struct {
        std::string AndroidAppKey;
    } ironSourceMediationSettings;
    BranchData branchData;
};

}  // namespace brix
