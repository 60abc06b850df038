/*
 * Static front to the platform's notification service: it registers the channel, asks for
 * permission, and schedules or clears notifications. Initialize registers the channel under the
 * same channelId that SendNotification posts to, so it belongs before the first send. The instance
 * is needed only to run the permission routine.
 */
#include "framework/notification/notification_manager.h"

#include "engine/core/application.h"
#include "engine/platform/date_time.h"
#include "engine/platform/notification_service.h"

namespace Quillon {

namespace {

// Durations arrive in whole seconds; 24 hours become 86,400 times TicksPerSecond.
std::int64_t ToTicks(std::chrono::seconds duration) { return duration.count() * engine::DateTime::TicksPerSecond; }

} // namespace

void NotificationManager::Initialize() {
    // Later calls return here, so the channel is registered and permission requested once.
    if (engine::Application::IsEditor() || isInitialized) {
        return;
    }
    isInitialized = true;
    engine::NotificationService& service = engine::NotificationService::Current();
    // The group comes first because the channel refers to it by its id, "Main".
    service.RegisterChannelGroup({"Main", "Main notifications"});
    service.RegisterChannel({channelId, "Default Channel", "Generic notifications", "Main",
                             engine::NotificationImportance::High});
    NotificationManager& manager = Instance();
    manager.StartRoutine(manager.IRequestPermission());
}

void NotificationManager::CancelAllNotifications() {
    // Pending and already displayed notifications are cleared by separate calls.
    engine::NotificationService& service = engine::NotificationService::Current();
    service.CancelAllScheduled();
    service.RemoveAllDisplayed();
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                           std::chrono::seconds time, std::optional<std::chrono::seconds> repeatTime,
                                           const std::optional<std::string>& smallIcon,
                                           const std::optional<std::string>& largeIcon,
                                           const std::optional<std::string>& customData) {
    if (engine::Application::IsEditor()) {
        return;
    }
    engine::Notification notification;
    notification.title = title;
    notification.text = text;
    // An absolute UTC time, whereas repeatInterval below is a plain duration in the same ticks.
    notification.fireTime = engine::DateTime::UtcNowTicks() + ToTicks(time);
    notification.smallIcon = smallIcon;
    notification.largeIcon = largeIcon;
    if (repeatTime) {
        notification.repeatInterval = ToTicks(*repeatTime);
    }
    notification.intentData = customData;
    engine::NotificationService::Current().Schedule(channelId, notification);
}

engine::Routine NotificationManager::IRequestPermission() {
    // The request is polled once a frame until it is no longer pending; one that is already
    // settled ends the routine without waiting.
    permissionRequest = engine::NotificationService::Current().RequestPermission();
    while (permissionRequest->Status() == engine::NotificationPermissionStatus::RequestPending) {
        co_await engine::NextFrame{};
    }
}

} // namespace Quillon
