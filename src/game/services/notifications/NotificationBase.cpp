/*
 * Turns the records of one notification kind into timed requests to the notification kit.
 * InitNotifications gets a record's due times from DeliveryTimes, or from a simple count in debug
 * mode, and SendSimpleNotification hands over one request per time. The energy kind puts a check
 * in front that also stamps its records with an exact time, which DeliveryTimes then prefers to
 * slots and delay.
 */
#include "game/services/notifications/NotificationBase.h"

#include "engine/kits/NotificationKit.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/meta/economy/LivesManager.h"
#include "game/services/notifications/UINotificationTest.h"

namespace brix {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

std::int64_t InMinutes(std::int64_t minutes) {
    return HalvaneUtils::GetEpochTime() + minutes * kSecondsPerMinute;
}

/// In whole minutes from now.
std::int64_t GetSceduledTime(const NotificationTimeSlotData& slot) {
    // With 300 minutes until the slot's hour and a modifier of 2 hours, the result is 300 + 120 =
    // 420 minutes.
    return static_cast<std::int64_t>(HalvaneUtils::GetMinutesTillHour(slot.localTimeHours) +
                                     slot.timeModifierHours * kMinutesPerHour);
}

}  // namespace

void NotificationBase::InitNotifications(const NotificationCase& activeCase, NotificationKit& manager) {
    std::int64_t number = 0;
    for (const NotificationData& record : notifications) {
        // In debug mode the exact time, slots and delay are ignored: the first record is due in
        // one minute, the second in two, and so on. The count starts again with each call.
        const auto times = UINotificationTest::debugNotification ? std::vector{InMinutes(++number)}
                                                                 : DeliveryTimes(record, activeCase);
        for (const std::int64_t time : times) SendSimpleNotification(record, time, manager);
    }
}

std::vector<std::int64_t> NotificationBase::DeliveryTimes(const NotificationData& record,
                                                          const NotificationCase& activeCase) {
    if (record.exceptionDeliveryTimeEpoch > 0) return {record.exceptionDeliveryTimeEpoch};
    std::vector<std::int64_t> times;
    // If the active case is empty or the record has no rule index, its fixed delay is tried
    // instead.
    if (!activeCase.empty() && !record.ruleIndex.empty()) {
        for (const int index : record.ruleIndex) {
            const auto slot = static_cast<std::size_t>(index);
            // A negative index has become a huge unsigned value, so this one comparison drops it
            // along with indexes past the end. If no index is left, the result is empty and
            // nothing is scheduled; the delay is not tried.
            if (slot < activeCase.size()) times.push_back(InMinutes(GetSceduledTime(activeCase[slot])));
        }
    } else if (record.minutesTillDelivery > 0) {
        times.push_back(InMinutes(record.minutesTillDelivery));
    } else {
        HalvaneUtils::LogError("Error : Notification must have rule index or minutes till delivery to function " +
                               record.title);
    }
    return times;
}

void NotificationBase::SendSimpleNotification(const NotificationData& record, std::int64_t time,
                                              NotificationKit& manager) {
    manager.Schedule({record.id, record.title, record.description, std::string(ToString(record.channelName)),
                      record.iconSmall, record.iconLarge, time});
}

void NotificationEnergyFull::InitNotifications(const NotificationCase& activeCase, NotificationKit& manager) {
    // The check has to run first, because it writes the delivery time that the base method reads.
    if (CanScheduleNotification()) NotificationBase::InitNotifications(activeCase, manager);
}

bool NotificationEnergyFull::CanScheduleNotification() {
    // Before the welcome pack no life comes back, so there is no time to announce.
    const auto lives = LivesManager::Instance();
    if (!lives || !lives->canRefillLives() ||
        PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys::IsRewardCollected) != 1)
        return false;
    const auto untilFull = static_cast<std::int64_t>(lives->getFullRefillSecondsLeft());
    for (NotificationData& record : notifications) {
        // Replaces the stamp of an earlier call, since the remaining time changes. With 1800
        // seconds left, the records are due 1800 + 60 = 1860 seconds from now.
        record.exceptionDeliveryTimeEpoch = HalvaneUtils::GetEpochTime() + untilFull + bufferSeconds;
    }
    return true;
}

}  // namespace brix
