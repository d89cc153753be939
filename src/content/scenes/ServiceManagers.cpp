/*
 * Adds the objects that link the game to outside services: analytics, ads, toasts and
 * notifications. An ad kit is put in place first, then each service gets its object, and the
 * notification object is filled with its rules and texts last. The texts and hours live here as
 * plain data, while the added components act on them.
 */
#include "content/scenes/ServiceManagers.h"

#include "content/screens/ads/PlaceholderAdKit.h"
#include "content/theme/Frames.h"
#include "engine/core/Services.h"
#include "engine/scene/GameObject.h"
#include "game/services/ads/GenericAdManager2.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/android/ToastManager.h"
#include "game/services/notifications/HalvaneNotificationManager.h"
#include "game/services/notifications/NotificationBase.h"
#include "game/services/startup/ThirdPartyInitializer.h"

namespace brix {
namespace {

constexpr char kNotificationIcon[] = "logo/app";
constexpr float kToastSeconds = 3.5F;

void AddNotifications() {
    GameObject& object = GameObject::Create("Notifications");
    auto& manager = object.Add<HalvaneNotificationManager>();
    // The first reminder comes at the next waking hour of play, the others one and three days after that.
    manager.notificationRuleData.case1 = {{21, 0}, {21, 24}, {21, 72}};
    // Both cases need an entry for each ruleIndex used below. These differ from case1 in the hour
    // alone, 12 in place of 21.
    manager.notificationRuleData.case2 = {{12, 0}, {12, 24}, {12, 72}};

    auto& reminders = object.Add<NotificationReminder>();
    // Each ruleIndex counts from 0, in step with the entries of the case lists: reminder 3 has
    // index 2, the place of {21, 72} and {12, 72}. The ids must stay distinct, also from the 10 of
    // the energy notification.
    reminders.notifications = {{.id = 1,
                                .title = "You're next in!",
                                .description = "The bowler is at his mark. Come and chase the target.",
                                .iconSmall = kNotificationIcon,
                                .ruleIndex = {0}},
                               {.id = 2,
                                .title = "Fresh quests",
                                .description = "New daily quests are up, with trophies to win.",
                                .iconSmall = kNotificationIcon,
                                .ruleIndex = {1}},
                               {.id = 3,
                                .title = "The crowd misses you",
                                .description = "Pad up and climb the league again.",
                                .iconSmall = kNotificationIcon,
                                .ruleIndex = {2}}};
    auto& energy = object.Add<NotificationEnergyFull>();
    // Filled by position, unlike the reminders, so the order of the values matters.
    energy.notifications = {
        {10, "Energy full", "You're rested and ready to bat.", kNotificationIcon, "", ChannelName::RecoveryChannel}};
    manager.notificationBases = {reminders, energy};
}

}  // namespace

void AddServiceManagers() {
    // A kit that was provided earlier is kept. This comes before the ad manager is added, so that
    // there is a kit to find when the manager comes to life.
    if (!Services::Find<AdKit>()) Services::Provide<AdKit>(std::make_shared<PlaceholderAdKit>());

    GameObject& analytics = GameObject::Create("Analytics");
    analytics.Add<ThirdPartyInitializer>();
    analytics.Add<AnalyticsManager>();
    GameObject::Create("Ads").Add<GenericAdManager2>();
    GameObject::Create("Toasts").Add<ToastManager>().show = [](const std::string& text) {
        ui::Toast(text, kToastSeconds);
    };
    AddNotifications();
}

}  // namespace brix
