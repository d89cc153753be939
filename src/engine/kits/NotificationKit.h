#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brix {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    std::string group;
    std::string smallIcon;
    std::string largeIcon;
    /// Unix seconds.
    std::int64_t deliveryTime = 0;
};

/// Notices that the device shows while the game is in the background.
class NotificationKit {
public:
    virtual ~NotificationKit() = default;

    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    /// The id of the notification by which the player last opened the game.
    virtual std::optional<int> OpenedFrom() const = 0;
};

}  // namespace brix
