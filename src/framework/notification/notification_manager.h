#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/platform/notification_permission.h"
#include "framework/core/singleton.h"

namespace Quillon {

// Posts local notifications through the device's notification service (engine::NotificationService),
// all on one channel that it registers itself. Does nothing inside the authoring editor.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr const char* TypeName = "NotificationManager";

    // Once per run: registers the channel group and the channel, and asks the player for the right to
    // post. A refusal is not acted on; the device then simply shows nothing.
    static void Initialize();
    // Withdraws every notification of the game, scheduled and shown.
    static void CancelAllNotifications();
    // Schedules one notification `time` from now, repeating every `repeatTime` when given. Absent icons and
    // data are left unset; an empty text is a value and is passed on.
    static void SendNotification(const std::string& title, const std::string& text, std::chrono::seconds time,
                                 std::optional<std::chrono::seconds> repeatTime,
                                 const std::optional<std::string>& smallIcon,
                                 const std::optional<std::string>& largeIcon,
                                 const std::optional<std::string>& customData);

    // Forgets the first Initialize, so that each test starts a fresh run.
    static void ResetForTesting() { isInitialized = false; }

private:
    // Waits while the player has not answered.
    engine::Routine IRequestPermission();

    static constexpr const char* channelId = "channel_id";
    static inline bool isInitialized = false;
    std::shared_ptr<engine::NotificationPermissionRequest> permissionRequest;
};

} // namespace Quillon
