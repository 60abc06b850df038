#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/notification_service.h"

namespace engine {

// A desktop has no notification centre, so this stand-in shows nothing: it logs every request and keeps
// the scheduled notifications in a JSON file (written atomically after each change), where they survive
// a restart as they would on a device:
//   {"scheduled":[{"channel":"channel_id","title":"...","text":"...","fireTime":<ticks>,
//                  "repeatInterval":<ticks>,"smallIcon":"","largeIcon":"","intentData":""}]}
// Optional fields are left out when absent. A file that cannot be read is moved aside to
// "<name>.corrupt-<UTC stamp>" with a logged warning, and the service starts with nothing scheduled.
// Permission is granted at once.
class DesktopNotificationService final : public NotificationService {
public:
    explicit DesktopNotificationService(std::filesystem::path file);

    void RegisterChannelGroup(const NotificationChannelGroup& group) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    [[nodiscard]] std::shared_ptr<NotificationPermissionRequest> RequestPermission() override;
    void Schedule(const std::string& channel, const Notification& notification) override;
    void CancelAllScheduled() override;
    void RemoveAllDisplayed() override;

    [[nodiscard]] const std::vector<ScheduledNotification>& Scheduled() const { return scheduled; }
    [[nodiscard]] const std::filesystem::path& File() const { return file; }

private:
    void Load();
    void MoveAside(const std::string& reason);
    void Save();

    std::filesystem::path file;
    std::vector<ScheduledNotification> scheduled;
    // Set when an unreadable file could not be moved aside: it stays where it is, never overwritten, and
    // changes are kept in memory only.
    bool fileProtected = false;
};

} // namespace engine
