#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/util/NamedEnum.h"

namespace brix {

#define BRIX_CHANNEL_NAMES(X) X(ReminderChannel) X(RecoveryChannel) X(RewardChannel)
BRIX_NAMED_ENUM(ChannelName, BRIX_CHANNEL_NAMES)

/// One notification. It is due at its exact time if it has one, else at its time slots, else after its fixed delay.
struct NotificationData {
    int id = 0;
    std::string title;
    std::string description;
    std::string iconSmall;
    std::string iconLarge;
    ChannelName channelName = ChannelName::ReminderChannel;
    /// Unix seconds; 0 for none.
    std::int64_t exceptionDeliveryTimeEpoch = 0;
    /// Indexes into the active case of time slots.
    std::vector<int> ruleIndex;
    int minutesTillDelivery = 0;
};

struct NotificationTimeSlotData {
    int localTimeHours = 0;
    int timeModifierHours = 0;
};

using NotificationCase = std::vector<NotificationTimeSlotData>;

/// Chooses between the time slots for a player who leaves by day and those for one who leaves by night.
struct NotificationRuleData {
    int minTimeHours = 2;
    int timeSlot1 = 10;
    int timeSlot2 = 21;
    NotificationCase case1;
    NotificationCase case2;

    const NotificationCase& GetActiveCase() const;
};

}  // namespace brix
