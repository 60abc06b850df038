#pragma once

#include <string>

namespace engine {

// How insistently the device presents a channel's notifications, lowest first.
enum class NotificationImportance { None, Min, Low, Default, High };

// A named set of channels, as the device's settings screen groups them.
struct NotificationChannelGroup {
    std::string id;
    std::string name;

    bool operator==(const NotificationChannelGroup&) const = default;
};

// A kind of notification the player can silence on its own in the device settings. Options the game
// never sets (badges, lights, vibration, lock-screen visibility) are left to the device's defaults.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group; // the id of its NotificationChannelGroup
    NotificationImportance importance = NotificationImportance::Default;

    bool operator==(const NotificationChannel&) const = default;
};

} // namespace engine
