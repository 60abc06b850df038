/*
 * Checks that the desktop notification service keeps its schedule in a JSON file: what one object
 * schedules or cancels is read back by constructing another on the same path. Two sample
 * notifications, one repeating and one with little more than a title and a fire time, are compared
 * field for field after the trip. Other tests hand the service files it cannot use and expect the
 * old bytes to survive, moved aside or left in place. The fixture fixes the clock because the name
 * of a moved-aside file carries the time.
 */
#include "engine/platform/desktop_notification_service.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/date_time.h"
#include "support/test_support.h"

namespace {

using engine::DateTime;
using engine::DesktopNotificationService;
using engine::LogLevel;
using engine::Notification;
using engine::ScheduledNotification;
using test_support::LogCapture;
using test_support::ReadFile;
using test_support::TempFolder;
using test_support::WriteFile;

// Repeat intervals are counted in DateTime ticks; the log shows this one as 86400 s.
constexpr std::int64_t Day = DateTime::TicksPerDay;

ScheduledNotification Reminder() {
    Notification notification;
    notification.title = "Help me!";
    // Text outside ASCII, given as UTF-8 bytes, so that the restart test also shows multi-byte
    // characters coming through the file unchanged.
    notification.text = "\xE2\x9D\xA4\xEF\xB8\x8F Help me survive! \xE2\x9D\xA4\xEF\xB8\x8F";
    // Exactly one day after the fixture's clock, so the notification still lies ahead when it is
    // scheduled.
    notification.fireTime = DateTime::FromUtc(2026, 12, 23, 21, 4, 55);
    notification.repeatInterval = Day;
    notification.smallIcon = "";
    notification.largeIcon = "";
    notification.intentData = "";
    return {"channel_id", notification};
}

// Leaves the text, the repeat interval and the icons at their defaults, so a round trip also shows
// that fields nobody set come back equal to those defaults.
ScheduledNotification Bare() {
    Notification notification;
    notification.title = "once";
    notification.fireTime = DateTime::FromUtc(2027, 1, 1);
    return {"other", notification};
}

class NotificationDesktopServiceTest : public ::testing::Test {
protected:
    NotificationDesktopServiceTest() {
        DateTime::SetClockForTesting([] { return DateTime::FromUtc(2026, 12, 22, 21, 4, 55); });
    }
    ~NotificationDesktopServiceTest() override {
        DateTime::SetClockForTesting({});
        engine::NotificationService::SetCurrent(nullptr);
    }

    // The stamp is the fixture's clock, 2026-12-22 21:04:55 UTC; the two have to change together.
    static constexpr const char* MovedAside = "notifications.json.corrupt-20261222T210455Z";

    TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    std::filesystem::path file = folder / "notifications.json";
};

TEST_F(NotificationDesktopServiceTest, ScheduledNotificationsSurviveARestartExactly) {
    {
        const LogCapture log;
        DesktopNotificationService service(file);
        service.Schedule(Reminder().channel, Reminder().notification);
        service.Schedule(Bare().channel, Bare().notification);
        EXPECT_TRUE(
            log.Has(LogLevel::Info, {"scheduled", "\"Help me!\"", "channel_id", "20261223T210455Z", "86400 s"}));
    }
    const LogCapture log;
    // The service that did the scheduling is gone by now, so all that this one knows comes from
    // the file.
    const DesktopNotificationService restarted(file);
    EXPECT_EQ(restarted.Scheduled(), (std::vector<ScheduledNotification>{Reminder(), Bare()}));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    // The listing shows that saving left neither a temporary nor a moved-aside file behind.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"notifications.json"});
}

TEST_F(NotificationDesktopServiceTest, CancellingIsSavedToo) {
    DesktopNotificationService service(file);
    service.Schedule(Reminder().channel, Reminder().notification);
    const LogCapture log;
    service.CancelAllScheduled();
    EXPECT_TRUE(log.Has(LogLevel::Info, {"cancelled 1 scheduled"}));
    // The service that cancelled is still alive here, so the empty list proves that cancelling
    // wrote the file at once and not in a destructor.
    EXPECT_TRUE(DesktopNotificationService(file).Scheduled().empty());
}

TEST_F(NotificationDesktopServiceTest, AnUnreadableFileIsMovedAsideAndAFreshListStarts) {
    const std::vector<std::string> unreadable{
        "{\"scheduled\": [",                                                        // torn
        "[]",                                                                        // not an object
        "{\"scheduled\": {}}",                                                       // not a list
        R"({"scheduled": [{"channel": "c", "title": 5, "text": "", "fireTime": 1}]})", // wrong type
        R"({"scheduled": [{"channel": "c", "title": "t", "text": ""}]})",              // no fire time
    };
    for (const std::string& contents : unreadable) {
        SCOPED_TRACE(contents);
        // Each case gets its own folder: the clock stands still, so in a shared one the
        // moved-aside name would already be taken from the second case on.
        const TempFolder scratch;
        const std::filesystem::path corrupt = scratch / "notifications.json";
        WriteFile(corrupt, contents);

        const LogCapture log;
        DesktopNotificationService service(corrupt);
        EXPECT_TRUE(service.Scheduled().empty());
        EXPECT_TRUE(log.Has(LogLevel::Warning, {"unreadable", MovedAside}));
        EXPECT_EQ(ReadFile(scratch / MovedAside), contents);

        // After the move the original path is in use again: a notification scheduled now is saved
        // there and found by a second service.
        service.Schedule(Bare().channel, Bare().notification);
        EXPECT_EQ(DesktopNotificationService(corrupt).Scheduled(), std::vector<ScheduledNotification>{Bare()});
    }
}

TEST_F(NotificationDesktopServiceTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverOverwritten) {
    WriteFile(file, "garbage");
    // Every name it could be moved to is taken.
    WriteFile(folder / MovedAside, "");
    // With the plain name and the suffixes -1 to -1000, 1001 names are occupied.
    for (int suffix = 1; suffix <= 1000; ++suffix) {
        WriteFile(folder / (std::string(MovedAside) + "-" + std::to_string(suffix)), "");
    }
    const LogCapture log;
    DesktopNotificationService service(file);
    service.Schedule(Reminder().channel, Reminder().notification);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"unreadable", "changes are not saved"}));
    // The new notification lives in memory for this run only; writing it out would destroy the
    // sole copy of the old bytes.
    EXPECT_EQ(service.Scheduled(), std::vector<ScheduledNotification>{Reminder()});
    EXPECT_EQ(ReadFile(file), "garbage");
}

TEST_F(NotificationDesktopServiceTest, TheDefaultBackendKeepsItsFileInTheDataDirectory) {
    const test_support::ScopedEnv dataDirectory("ISLEWRIGHT_DATA_DIR", folder.Path().string());
    engine::NotificationService::SetCurrent(nullptr);
    const auto* desktop = dynamic_cast<DesktopNotificationService*>(&engine::NotificationService::Current());
    // The pointer form of dynamic_cast gives null for any other backend, so the test has to stop
    // here before it dereferences the result.
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->File(), file);
}

TEST_F(NotificationDesktopServiceTest, PermissionIsGrantedAtOnce) {
    DesktopNotificationService service(file);
    // The status is read straight from the returned request, with no waiting in between, so it
    // must be settled by the time the call returns.
    EXPECT_EQ(service.RequestPermission()->Status(), engine::NotificationPermissionStatus::Allowed);
}

} // namespace
