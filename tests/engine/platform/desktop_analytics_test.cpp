/*
 * Checks that analytics events reach a file of JSON lines, under a fixed clock that makes every
 * timestamp predictable. The fixture sets the clock before each test body, then clears it and
 * resets the process-wide backend, so that no test inherits either. The tests write through a
 * DesktopAnalytics built on a path in the temporary folder, or through Analytics::Current(), and
 * then look at the file or the captured log.
 */
#include "engine/platform/desktop_analytics.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/date_time.h"
#include "support/test_support.h"

namespace {

using engine::DateTime;
using engine::DesktopAnalytics;
using nlohmann::json;
using test_support::TempFolder;

class AnalyticsDesktopTest : public ::testing::Test {
protected:
    AnalyticsDesktopTest() {
        DateTime::SetClockForTesting([] { return DateTime::FromUtc(2026, 12, 22, 21, 4, 55); });
    }
    // This body runs before the members are destroyed, so the backend is reset while the temporary
    // folder still exists.
    ~AnalyticsDesktopTest() override {
        DateTime::SetClockForTesting({});
        engine::Analytics::SetCurrent(nullptr);
    }

    // Every line of the file, each parsed on its own as a JSON line must be.
    static std::vector<json> Lines(const std::filesystem::path& file) {
        std::istringstream text(test_support::ReadFile(file));
        std::vector<json> lines;
        for (std::string line; std::getline(text, line);) {
            // The parser throws on an empty or incomplete line, so a blank line or an object
            // spread over two lines fails the test.
            lines.push_back(json::parse(line));
        }
        return lines;
    }

    TempFolder folder;
};

TEST_F(AnalyticsDesktopTest, EventsAreAppendedAsOneJsonObjectPerLineAcrossRuns) {
    const std::filesystem::path file = folder / "analytics.jsonl";
    {
        DesktopAnalytics analytics(file);
        analytics.LevelStarted(3);
        analytics.LevelCompleted();
    }
    // A second object on the same path stands for the next run; had it truncated the file, only
    // the level 4 event would be left.
    DesktopAnalytics nextRun(file);
    nextRun.LevelStarted(4);

    const std::vector<json> expected{
        {{"event", "level_started"}, {"level", 3}, {"time", "20261222T210455Z"}},
        {{"event", "level_completed"}, {"time", "20261222T210455Z"}},
        {{"event", "level_started"}, {"level", 4}, {"time", "20261222T210455Z"}},
    };
    EXPECT_EQ(Lines(file), expected);
}

TEST_F(AnalyticsDesktopTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
    test_support::WriteFile(folder / "blocker", "a file where a folder should be");
    const test_support::LogCapture log;
    // A regular file sits where the parent folder should be, so nothing can be created at this
    // path.
    DesktopAnalytics analytics(folder / "blocker" / "analytics.jsonl");
    analytics.LevelStarted(1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"analytics", "level_started"}));
}

TEST_F(AnalyticsDesktopTest, TheDefaultBackendWritesIntoTheDataDirectory) {
    const test_support::ScopedEnv dataDirectory("ISLEWRIGHT_DATA_DIR", folder.Path().string());
    engine::Analytics::SetCurrent(nullptr);
    engine::Analytics::Current().LevelCompleted();
    ASSERT_EQ(Lines(folder / "analytics.jsonl").size(), 1u);
}

} // namespace
