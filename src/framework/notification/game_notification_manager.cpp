/*
 * Uses focus changes to schedule and withdraw a reminder through NotificationManager, which is
 * initialized once in Start.
 */
#include "framework/notification/game_notification_manager.h"

#include <chrono>

#include "engine/core/object.h"
#include "framework/notification/notification_manager.h"

namespace Quillon {

namespace {

// Serves as both the first delay and the repeat interval.
constexpr std::chrono::hours ReminderDelay{24};

} // namespace

void GameNotificationManager::Awake() { engine::Object::DontDestroyOnLoad(GetGameObject()); }

void GameNotificationManager::Start() { NotificationManager::Initialize(); }

void GameNotificationManager::OnApplicationFocus(bool hasFocus) {
    // Cancelling here also keeps reminders from piling up over repeated focus losses.
    if (hasFocus) {
        NotificationManager::CancelAllNotifications();
        return;
    }
    // Each heart is U+2764 U+FE0F.
    NotificationManager::SendNotification("Help me!", "\u2764\uFE0F Help me survive! \u2764\uFE0F", ReminderDelay,
                                          ReminderDelay, "", "", "");
}

} // namespace Quillon
