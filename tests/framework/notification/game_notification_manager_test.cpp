/*
 * Tests a component that keeps a reminder notification pending while the application is out of
 * focus. The fixture puts a test-held clock and a recording notification service in place, adds
 * the component to a scene and steps one frame, so a test begins after start-up. Tests then switch
 * focus through Application and read back what the service recorded.
 */
#include "framework/notification/game_notification_manager.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/date_time.h"
#include "framework/notification/recording_notifications.h"

namespace {

using engine::Application;
using engine::DateTime;

constexpr float Frame = 1.0f / 60.0f;
constexpr std::int64_t Day = DateTime::TicksPerDay;
// Two red hearts (U+2764 U+FE0F), written out byte by byte.
constexpr const char* ReminderText = "\xE2\x9D\xA4\xEF\xB8\x8F Help me survive! \xE2\x9D\xA4\xEF\xB8\x8F";

class NotificationReminderTest : public ::testing::Test {
protected:
    NotificationReminderTest() {
        // The lambda reads the member at each call, so a test moves time on by changing now.
        DateTime::SetClockForTesting([this] { return now; });
        scene.CreateGameObject("Notifications").AddComponent<Quillon::GameNotificationManager>();
        runtime.Step(Frame);
    }
    // The clock lambda holds a pointer to this fixture, so it must be taken out before the fixture
    // is gone.
    ~NotificationReminderTest() override { DateTime::SetClockForTesting({}); }

    std::int64_t now = DateTime::FromUtc(2026, 3, 14, 9, 30);
    // Declared before the runtime and so destroyed after it: the recording service is still in
    // place while the runtime and its components are torn down.
    notification_test::RecordingNotifications service;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Boot");
};

TEST_F(NotificationReminderTest, StartingRegistersTheChannelAndSurvivesSceneChanges) {
    EXPECT_EQ(service->Channels().size(), 1u);
    EXPECT_EQ(service->PermissionRequests().size(), 1u);
    const auto* manager = engine::Object::FindObjectOfType<Quillon::GameNotificationManager>();
    ASSERT_NE(manager, nullptr);
    // The component was added in the "Boot" scene, so finding it in the persistent one shows that
    // it was moved there.
    EXPECT_EQ(&manager->GetGameObject().GetScene(), &runtime.Scenes().PersistentScene());
}

TEST_F(NotificationReminderTest, LeavingSchedulesADailyReminderADayAhead) {
    Application::SetFocus(false);

    ASSERT_EQ(service->Scheduled().size(), 1u);
    const engine::ScheduledNotification& scheduled = service->Scheduled().front();
    EXPECT_EQ(scheduled.channel, "channel_id");
    const engine::Notification& reminder = scheduled.notification;
    EXPECT_EQ(reminder.title, "Help me!");
    EXPECT_EQ(reminder.text, ReminderText);
    EXPECT_EQ(reminder.fireTime, now + Day);
    EXPECT_EQ(reminder.repeatInterval, Day);
    EXPECT_EQ(reminder.smallIcon, "");
    EXPECT_EQ(reminder.largeIcon, "");
    EXPECT_EQ(reminder.intentData, "");
}

TEST_F(NotificationReminderTest, ReturningWithdrawsTheReminderScheduledAndShown) {
    Application::SetFocus(false);
    // Puts the reminder among the shown ones, so that the return is checked against that list as
    // well as the scheduled one.
    service->Display(service->Scheduled().front());
    Application::SetFocus(true);
    EXPECT_TRUE(service->Scheduled().empty());
    EXPECT_TRUE(service->Displayed().empty());
}

TEST_F(NotificationReminderTest, AtMostOneReminderIsPendingWhileThePlayerIsAway) {
    Application::SetFocus(false);
    Application::SetFocus(false); // no change, so no second reminder
    EXPECT_EQ(service->Scheduled().size(), 1u);

    Application::SetFocus(true);
    // Two hours pass between the departures. A reminder left over from the first would fire two
    // hours too early for the check below.
    now += 2 * DateTime::TicksPerSecond * 3600;
    Application::SetFocus(false);
    ASSERT_EQ(service->Scheduled().size(), 1u);
    EXPECT_EQ(service->Scheduled().front().notification.fireTime, now + Day);
}

} // namespace
