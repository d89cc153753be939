/*
 * Names the current menu for analytics and opens the community link, reporting the menu it was
 * opened from.
 */
#include "game/meta/dashboard/Feedback.h"

#include "engine/device/Device.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

const char* CurrentMenuName() {
    // Every scene other than the main menu counts as the single-player dashboard.
    return PersistentSceneManager::Instance->IsItMainMenuScene() ? "multi_dashboard" : "single_dashboard";
}

void OpenCommunityLink() {
    Device::Current().OpenUrl(ProjectSetting::communityLink);
    AllAnalyticsManager::RecordWhatsappClick(CurrentMenuName());
}

}  // namespace brix
