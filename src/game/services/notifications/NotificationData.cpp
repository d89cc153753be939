/*
 * Picks the time slots by the local hour that it will be minTimeHours from now.
 */
#include "game/services/notifications/NotificationData.h"

#include <ctime>

#include "game/frame/util/HalvaneUtils.h"

namespace brix {

const NotificationCase& NotificationRuleData::GetActiveCase() const {
    constexpr std::time_t kSecondsPerHour = 3600;
    const std::time_t earliest = HalvaneUtils::GetEpochTime() + minTimeHours * kSecondsPerHour;
    std::tm local{};
    localtime_r(&earliest, &local);
    // Both bounds are excluded: with the defaults, leaving at 9:30 gives hour 11 and case1, while
    // leaving at 8:30 gives hour 10 and case2.
    return timeSlot1 < local.tm_hour && local.tm_hour < timeSlot2 ? case1 : case2;
}

}  // namespace brix
