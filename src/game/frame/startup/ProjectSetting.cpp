/*
 * Copies the loaded settings into static fields, so that other code can read them without holding
 * the asset. The single entry point runs in a fixed order: build flags and version, the utility
 * manager, the servers of the current branch, then the kit keys and links. The initialized flag is
 * raised last, so a first call that throws leaves it false, although the fields assigned before
 * the failure keep their new values.
 */
#include "game/frame/startup/ProjectSetting.h"

#include "engine/core/Diagnostics.h"
#include "engine/device/Device.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/util/HalvaneUtils.h"

namespace brix {

void ProjectSetting::InitializeProjectSetting(const NetworkAssetManager& asset) {
    const ProjectSettingAssets& project = asset.projectSettingAssets;
    enableReporter = project.ENABLE_REPORTER;
    enableDebugDefine = project.ENABLE_DEBUG_DEFINE;
    enableLogWrite = project.ENABLE_LOG_WRITE;
    CurrentProjectBranch = project.CurrentProjectBranch;
    // Throws when the code is not an integer or does not fit an `int`, which ends the set-up
    // before the utility manager starts.
    BundleVersionCode = project.GetBundleVersionCode();
    Version = project.GetVersion();
    HalvaneUtils::InitUtilityManager(asset);
    HalvaneUtils::Log("BundleVersionCode" + std::to_string(BundleVersionCode));
    EnableCoreProjectSetting(enableLogWrite);

    // One index serves all three lists, so each needs an entry for this branch; `at` throws
    // `std::out_of_range` for a shorter list.
    const std::size_t branch = ServerIndexOf(CurrentProjectBranch);
    GatewayServer = asset.serverInformations.GatewayServer.at(branch);
    AnalyticsServer = asset.serverInformations.AnalyticsServer.at(branch);
    InfoServer = asset.serverInformations.InfoServer.at(branch);
    Device::Current().KeepScreenAwake(true);

    const HalvThirdPartySdkKeys& keys = project.halvThirdPartySdkKeys;
    FaceBookAppId = keys.facebookSettings.AppId;
    MixPaneDebugToken = keys.mixpanelSettings.DebugToken;
    MixPaneRunTimeToken = keys.mixpanelSettings.RunTimeToken;
    IornSourceApiKey = keys.GetIronSourceApiKey();

    HalvaneConfig::BRIX_ICON_LINK = HalvaneConfig::BRIX_INTERSTITIAL_LINK = asset.promotionLink;
    HalvaneConfig::BRIX_APP_LINK_PLAYSTORE = asset.storeLink;
    ProjectSetting::communityLink = asset.communityLink;
    GlobalVariables::dummyReferralCode = asset.dummyReferralCode;
    isInitialized = true;
}

void ProjectSetting::EnableCoreProjectSetting(bool /*status*/) {
    EngineLog::SetEnabled(false);
}

}  // namespace brix
