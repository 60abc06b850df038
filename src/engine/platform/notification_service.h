#pragma once

#include <memory>
#include <string>

#include "engine/platform/backend_slot.h"
#include "engine/platform/notification.h"
#include "engine/platform/notification_channel.h"
#include "engine/platform/notification_permission.h"

namespace engine {

// The device's local notifications: posted by the game to appear at a set time, even when the game is
// not running. Channels must be registered before notifications are sent on them.
class NotificationService : public BackendSlot<NotificationService> {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannelGroup(const NotificationChannelGroup& group) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Asks the player for the right to post notifications. The request is answered later; poll its status.
    [[nodiscard]] virtual std::shared_ptr<NotificationPermissionRequest> RequestPermission() = 0;

    virtual void Schedule(const std::string& channel, const Notification& notification) = 0;
    // Withdraws every notification of the game that has not appeared yet, repeating ones included.
    virtual void CancelAllScheduled() = 0;
    // Takes every notification of the game off the device's notification list.
    virtual void RemoveAllDisplayed() = 0;

protected:
    NotificationService() = default;

private:
    friend class BackendSlot<NotificationService>;
    [[nodiscard]] static std::unique_ptr<NotificationService> MakeDefault();
};

} // namespace engine
