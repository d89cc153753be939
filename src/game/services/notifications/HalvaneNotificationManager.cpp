/*
 * Sets up the notification channels and ties notifications to the application's focus. Losing
 * focus lets every notification kind set itself up for the active case; regaining it cancels them
 * all. A launch from a notification is reported at the first scene after the init scene, and again
 * looked for on resuming in a match or the dashboard.
 */
#include "game/services/notifications/HalvaneNotificationManager.h"

#include "engine/kits/NotificationKit.h"
#include "engine/scene/Scenes.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/services/WithKit.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/notifications/NotificationBase.h"

namespace brix {

void HalvaneNotificationManager::OnCreate() {
    if (instance) return gameObject->Destroy();
    instance = this;
    gameObject->KeepAcrossScenes();

    std::vector<NotificationChannel> channels{{"ReminderChannel", "Reminder Game Channel", "Reminder notifications"}};
    // The list is built once, at creation, so a preference changed later does not alter it.
    if (IsRecoveryChannelOn())
        channels.push_back({"RecoveryChannel", "Recovery Char Channel", "Reminder notifications"});
    if (IsRewardChannelOn()) channels.push_back({"RewardChannel", "Reward Game Channel", "Reward notifications"});
    WithKit<NotificationKit>([&channels](NotificationKit& kit) { kit.Initialize(channels); });
}

void HalvaneNotificationManager::OnStart() {
    Scenes::Loaded().Add(this, &HalvaneNotificationManager::OnSceneLoaded);
}

// A preference that was never stored reads as 1, so the channel is on until it is switched off.
bool HalvaneNotificationManager::IsRecoveryChannelOn() {
    return PlayerPrefWrapper::GetPlayerPrefsInt(HalvaneConfig::RECOVRY_NOTIF_ON, 1) == 1;
}

bool HalvaneNotificationManager::IsRewardChannelOn() {
    return PlayerPrefWrapper::GetPlayerPrefsInt(HalvaneConfig::REWARD_NOTIF_ON, 1) == 1;
}

void HalvaneNotificationManager::OnApplicationFocus(bool focused) {
    WithKit<NotificationKit>([this, focused](NotificationKit& kit) {
        // Focus can change before the kit is ready; nothing is cancelled or set up then.
        if (!kit.IsInitialized()) return;
        if (focused) return kit.CancelAll();
        const NotificationCase& activeCase = notificationRuleData.GetActiveCase();
        for (const auto& kind : notificationBases) kind->InitNotifications(activeCase, kit);
    });
}

void HalvaneNotificationManager::OnApplicationPause(bool paused) {
    const std::string& scene = Scenes::Active().name;
    if (!paused && (scene == kCricketSimScene || scene == kMultiplayerMatchScene || scene == kDashboardScene)) {
        HandleAnalyticsInitializedOnAppPause();
    }
}

void HalvaneNotificationManager::OnSceneLoaded(const std::string& scene) {
    if (scene == kInitScene) return;
    // Unsubscribing makes this a one-time check; later ones come from OnApplicationPause.
    Scenes::Loaded().RemoveOwnedBy(*this);
    HandleAnalyticsInitializedOnAppPause();
}

void HalvaneNotificationManager::HandleAnalyticsInitializedOnAppPause() {
    WithKit<NotificationKit>([](NotificationKit& kit) {
        if (const auto id = kit.OpenedFrom()) AllAnalyticsManager::RecordNotification(*id);
    });
}

}  // namespace brix
