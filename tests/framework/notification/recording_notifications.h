#pragma once

#include <memory>

#include "engine/platform/notification_service.h"
#include "engine/platform/recording_notification_service.h"
#include "framework/notification/notification_manager.h"

namespace notification_test {

// Puts a recording notification service in place of the device's and starts a fresh run of the
// notification manager; the default service is back afterwards.
class RecordingNotifications {
public:
    RecordingNotifications() {
        Quillon::NotificationManager::ResetForTesting();
        auto recording = std::make_unique<engine::RecordingNotificationService>();
        service = recording.get();
        engine::NotificationService::SetCurrent(std::move(recording));
    }
    ~RecordingNotifications() { engine::NotificationService::SetCurrent(nullptr); }
    RecordingNotifications(const RecordingNotifications&) = delete;
    RecordingNotifications& operator=(const RecordingNotifications&) = delete;

    engine::RecordingNotificationService* operator->() const { return service; }

private:
    engine::RecordingNotificationService* service = nullptr;
};

} // namespace notification_test
