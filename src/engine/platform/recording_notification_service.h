#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/notification_service.h"

namespace engine {

// Keeps what the game asked of the device, for tests. Permission requests stay pending until a test
// answers them through PermissionRequests().
class RecordingNotificationService final : public NotificationService {
public:
    void RegisterChannelGroup(const NotificationChannelGroup& group) override { channelGroups.push_back(group); }
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    [[nodiscard]] std::shared_ptr<NotificationPermissionRequest> RequestPermission() override {
        permissionRequests.push_back(
            std::make_shared<NotificationPermissionRequest>(NotificationPermissionStatus::RequestPending));
        return permissionRequests.back();
    }

    void Schedule(const std::string& channel, const Notification& notification) override {
        scheduled.push_back({channel, notification});
    }
    void CancelAllScheduled() override { scheduled.clear(); }
    void RemoveAllDisplayed() override { displayed.clear(); }

    // Stands in for the device showing a notification, so that a test can watch it being taken away.
    void Display(ScheduledNotification notification) { displayed.push_back(std::move(notification)); }

    [[nodiscard]] const std::vector<NotificationChannelGroup>& ChannelGroups() const { return channelGroups; }
    [[nodiscard]] const std::vector<NotificationChannel>& Channels() const { return channels; }
    [[nodiscard]] const std::vector<std::shared_ptr<NotificationPermissionRequest>>& PermissionRequests() const {
        return permissionRequests;
    }
    [[nodiscard]] const std::vector<ScheduledNotification>& Scheduled() const { return scheduled; }
    [[nodiscard]] const std::vector<ScheduledNotification>& Displayed() const { return displayed; }

private:
    std::vector<NotificationChannelGroup> channelGroups;
    std::vector<NotificationChannel> channels;
    std::vector<std::shared_ptr<NotificationPermissionRequest>> permissionRequests;
    std::vector<ScheduledNotification> scheduled;
    std::vector<ScheduledNotification> displayed;
};

} // namespace engine
