#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/notifications/NotificationData.h"

namespace brix {

class NotificationKit;

/// One kind of notification: its records, and when they are due.
class NotificationBase : public Component {
public:
    std::vector<NotificationData> notifications;

    /// Schedules every record.
    virtual void InitNotifications(const NotificationCase& activeCase, NotificationKit& manager);
    virtual bool CanScheduleNotification() { return true; }

private:
    /// In Unix seconds.
    static std::vector<std::int64_t> DeliveryTimes(const NotificationData& record, const NotificationCase& activeCase);
    static void SendSimpleNotification(const NotificationData& record, std::int64_t time, NotificationKit& manager);
};

/// Asks the player to come back.
class NotificationReminder final : public NotificationBase {};

/// Tells the player that all lives are back.
class NotificationEnergyFull final : public NotificationBase {
public:
    static constexpr int bufferSeconds = 60;

    void InitNotifications(const NotificationCase& activeCase, NotificationKit& manager) override;
    /// Also sets the records' delivery time.
    bool CanScheduleNotification() override;
};

}  // namespace brix
