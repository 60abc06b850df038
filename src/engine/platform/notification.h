#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// One local notification as the device shows it. Times are DateTime ticks (UTC), so that a change of time
// zone or daylight-saving time while the game is away does not move it.
struct Notification {
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;
    // Absent means "not set": the device's default icon. An empty name is a value and is passed on.
    std::optional<std::string> smallIcon;
    std::optional<std::string> largeIcon;
    // Absent: shown once.
    std::optional<std::int64_t> repeatInterval;
    // Handed back to the game when the player opens the notification.
    std::optional<std::string> intentData;

    bool operator==(const Notification&) const = default;
};

// A notification waiting on the device, with the channel it was sent on.
struct ScheduledNotification {
    std::string channel;
    Notification notification;

    bool operator==(const ScheduledNotification&) const = default;
};

} // namespace engine
