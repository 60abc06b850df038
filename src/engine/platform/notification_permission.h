#pragma once

namespace engine {

enum class NotificationPermissionStatus {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp,
};

// The player's answer to a request for the right to post notifications. The backend that made the
// request updates it when the answer comes; the game polls it once per frame.
class NotificationPermissionRequest {
public:
    explicit NotificationPermissionRequest(NotificationPermissionStatus status) : status(status) {}

    [[nodiscard]] NotificationPermissionStatus Status() const { return status; }
    void SetStatus(NotificationPermissionStatus value) { status = value; }

private:
    NotificationPermissionStatus status;
};

} // namespace engine
