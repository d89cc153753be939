#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/notifications/NotificationData.h"

namespace brix {

class NotificationBase;

/// Schedules the notifications when the game loses focus and cancels them when it has it back.
class HalvaneNotificationManager : public Component {
public:
    static inline Ref<HalvaneNotificationManager> instance;

    NotificationRuleData notificationRuleData;
    std::vector<Ref<NotificationBase>> notificationBases;

    static bool IsRecoveryChannelOn();
    static bool IsRewardChannelOn();
    /// Reports the notification by which the game was opened, if there is one.
    static void HandleAnalyticsInitializedOnAppPause();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnSceneLoaded(const std::string& scene);
};

}  // namespace brix
