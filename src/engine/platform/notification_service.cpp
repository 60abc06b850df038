/*
 * Picks the desktop backend as the default notification service and hands it notifications.json in
 * the data directory.
 */
#include "engine/platform/notification_service.h"

#include "engine/platform/data_directory.h"
#include "engine/platform/desktop_notification_service.h"

namespace engine {

std::unique_ptr<NotificationService> NotificationService::MakeDefault() {
    return std::make_unique<DesktopNotificationService>(DataDirectory() / "notifications.json");
}

} // namespace engine
