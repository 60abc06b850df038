/*
 * Tests the static interface that registers a notification channel, schedules notifications on it
 * and cancels them. Calls go through the manager to a recording service, whose lists are then
 * compared with whole expected values. The clock stands still at one instant, so fire times can be
 * matched exactly.
 */
#include "framework/notification/notification_manager.h"

#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/date_time.h"
#include "framework/notification/recording_notifications.h"

namespace {

using engine::DateTime;
using engine::Notification;
using engine::NotificationChannel;
using engine::NotificationChannelGroup;
using engine::ScheduledNotification;
using Quillon::NotificationManager;
using namespace std::chrono_literals;

// A tick count for the instant 1,800,000,000 seconds after the Unix epoch; the fire times below
// are offsets from it.
constexpr std::int64_t Now = DateTime::UnixEpochTicks + 1'800'000'000LL * DateTime::TicksPerSecond;

class NotificationManagerTest : public ::testing::Test {
protected:
    NotificationManagerTest() {
        DateTime::SetClockForTesting([] { return Now; });
    }
    ~NotificationManagerTest() override { DateTime::SetClockForTesting({}); }

    // Its constructor also resets the manager. Without that, the once-in-a-run state of Initialize
    // would carry over from one test to the next and the counts would depend on test order.
    notification_test::RecordingNotifications service;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
};

TEST_F(NotificationManagerTest, InitializeRegistersTheChannelAndAsksOnceInTheRun) {
    NotificationManager::Initialize();
    // The repeat must add nothing: the group, channel and permission checks below each expect a
    // single entry.
    NotificationManager::Initialize();

    EXPECT_EQ(service->ChannelGroups(), (std::vector<NotificationChannelGroup>{{"Main", "Main notifications"}}));
    const NotificationChannel channel{"channel_id", "Default Channel", "Generic notifications", "Main",
                                      engine::NotificationImportance::High};
    EXPECT_EQ(service->Channels(), std::vector<NotificationChannel>{channel});
    EXPECT_EQ(service->PermissionRequests().size(), 1u);
    // The permission routine runs on the single instance, made on demand.
    EXPECT_NE(engine::Object::FindObjectOfType<NotificationManager>(), nullptr);
}

TEST_F(NotificationManagerTest, ANotificationIsScheduledOnTheChannelFromNow) {
    // After the text come the delay, the repeat interval, the small icon, the large icon and the
    // data.
    NotificationManager::SendNotification("title", "text", 90s, 1h, std::nullopt, "", "data");
    NotificationManager::SendNotification("once", "", 1s, std::nullopt, "small", std::nullopt, std::nullopt);

    // Fields not assigned here match the arguments passed as std::nullopt: the small icon in this
    // one, and the repeat interval, large icon and data in the other.
    Notification repeating;
    repeating.title = "title";
    repeating.text = "text";
    // The delay of 90s becomes 90 seconds' worth of ticks added to the clock's time; the 1h
    // interval becomes 3600 seconds' worth, with no start time added.
    repeating.fireTime = Now + 90 * DateTime::TicksPerSecond;
    repeating.repeatInterval = 3600 * DateTime::TicksPerSecond;
    repeating.largeIcon = ""; // given empty, so set
    repeating.intentData = "data";
    Notification once;
    once.title = "once";
    once.fireTime = Now + DateTime::TicksPerSecond;
    once.smallIcon = "small";
    // Comparing whole vectors also fixes the order, which is that of the calls, and rules out
    // extra entries.
    EXPECT_EQ(service->Scheduled(),
              (std::vector<ScheduledNotification>{{"channel_id", repeating}, {"channel_id", once}}));
}

TEST_F(NotificationManagerTest, CancellingWithdrawsScheduledAndShownAlike) {
    NotificationManager::SendNotification("later", "", 1h, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    service->Display(service->Scheduled().front());
    // Sent after the first was shown, so that there is a scheduled notification as well as a
    // displayed one when the cancel comes.
    NotificationManager::SendNotification("later", "", 1h, std::nullopt, std::nullopt, std::nullopt, std::nullopt);

    NotificationManager::CancelAllNotifications();
    EXPECT_TRUE(service->Scheduled().empty());
    EXPECT_TRUE(service->Displayed().empty());
}

} // namespace
