#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/game_process.h"
#include "engine/platform/date_time.h"
#include "engine/platform/preference_store.h"
#include "game/data/game_data_json.h"
#include "support/test_support.h"

namespace {

using app_test::RunGame;
using app_test::RunResult;

class HeadlessGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("ISLEWRIGHT_HEADLESS_BIN") == nullptr) {
            GTEST_SKIP() << "ISLEWRIGHT_HEADLESS_BIN is not set; ctest sets it";
        }
    }
    test_support::TempFolder data;
};

TEST_F(HeadlessGame, RunsTheFramesPrintsEachSecondAndSavesOnTheWayOut) {
    const RunResult run = RunGame("--headless --frames 150", data.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("second 1: frame 60"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("second 2: frame 120"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("second 3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("bag 0/10"), std::string::npos) << run.output;

    engine::PreferenceStore store(data / "prefs.json");
    EXPECT_EQ(game::GameDataFromJson(store.GetString("GameData")).Kind, game::SavedTextKind::Record);
    EXPECT_TRUE(std::filesystem::exists(data / "islewright.log"));
}

TEST_F(HeadlessGame, ASecondRunLoadsWhatTheFirstSaved) {
    ASSERT_EQ(RunGame("--headless --frames 1", data.Path()).status, 0);
    {
        engine::PreferenceStore store(data / "prefs.json");
        game::GameData record = game::GameDataFromJson(store.GetString("GameData")).Data;
        record.WorldData.CurrentIslandIndex = 1;
        store.SetString("GameData", game::ToJson(record));
        ASSERT_TRUE(store.Save());
    }
    ASSERT_EQ(RunGame("--headless --frames 1", data.Path()).status, 0);
    engine::PreferenceStore store(data / "prefs.json");
    EXPECT_EQ(game::GameDataFromJson(store.GetString("GameData")).Data.WorldData.CurrentIslandIndex, 1);
}

// Each run ends by leaving the game, which leaves the daily reminder on the device; the next run takes
// it away as it starts and leaves a fresh one, so there is never more than one.
TEST_F(HeadlessGame, EachRunLeavesOneDailyReminderBehind) {
    for (int run = 1; run <= 2; ++run) {
        ASSERT_EQ(RunGame("--headless --frames 2", data.Path()).status, 0);
        const nlohmann::json device = nlohmann::json::parse(test_support::ReadFile(data / "notifications.json"));
        ASSERT_EQ(device["scheduled"].size(), 1u) << "after run " << run << ": " << device.dump();
        EXPECT_EQ(device["scheduled"][0]["title"], "Help me!");
        EXPECT_EQ(device["scheduled"][0]["repeatInterval"], engine::DateTime::TicksPerDay);
    }
}

TEST_F(HeadlessGame, DemoWalkSteersThePlayerByTheScriptedJoystickAndSavesNothing) {
    const RunResult run = RunGame("--headless --demo-walk --frames 300", data.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("second 1: player at ("), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("second 2: player at (5."), std::string::npos) << "about 5.8 units right after 2 s\n"
                                                                             << run.output;
    EXPECT_NE(run.output.find("walking"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.json"));
}

// Every way the save can miss the disk: the run says so and why, and fails, headless or windowed.
TEST_F(HeadlessGame, AFailedSaveSaysWhyAndFailsTheRun) {
    struct Case {
        std::string name;
        std::filesystem::path dataDir;
        std::string environment;
        std::string why;
    };
    test_support::WriteFile(data / "a-file", "not a folder");
    std::vector<Case> cases{
        {"the data folder is a file", data / "a-file", "", (data / "a-file").string()},
        // No file may grow past zero bytes: every write fails as on a full disk.
        {"the disk is full", data / "full", "trap '' XFSZ; ulimit -f 0;", "File too large"},
    };
    if (::geteuid() != 0) {
        std::filesystem::create_directories(data / "read-only");
        std::filesystem::permissions(data / "read-only",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        cases.push_back({"the data folder is read-only", data / "read-only", "", "Permission denied"});
    }
    for (const Case& failure : cases) {
        // The windowed run goes on past its loading screen, into the game scene, which has a record to save.
        for (const std::string arguments : {"--headless --frames 2", "--frames 100"}) {
            SCOPED_TRACE(failure.name + ", " + arguments);
            const RunResult run =
                RunGame(arguments, failure.dataDir, failure.environment + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
            EXPECT_EQ(run.status, 1) << run.output << run.errors;
            EXPECT_NE(run.output.find("the game could not be saved"), std::string::npos) << run.output;
            EXPECT_NE(run.output.find(failure.why), std::string::npos) << run.output;
            EXPECT_EQ(run.output.find("the game was saved"), std::string::npos) << run.output;
        }
    }
    EXPECT_EQ(test_support::ReadFile(data / "a-file"), "not a folder");
}

// The window closed while the loading screen still shows: the game's record was never read, so the
// save on disk stays as it was and the run says that nothing was saved.
TEST_F(HeadlessGame, AWindowClosedOnTheLoadingScreenLeavesTheSaveAlone) {
    {
        engine::PreferenceStore earlier(data / "prefs.json");
        earlier.SetString("GameData", R"({"WorldData":{"CurrentIslandIndex":1}})");
        ASSERT_TRUE(earlier.Save());
    }
    const std::string before = test_support::ReadFile(data / "prefs.json");
    const RunResult run = RunGame("--frames 2", data.Path(), "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("nothing was saved"), std::string::npos) << run.output;
    EXPECT_EQ(test_support::ReadFile(data / "prefs.json"), before);
}

TEST_F(HeadlessGame, ASecondGameOnTheSameFolderIsRefusedAndTouchesNothing) {
    // This test stands in for the first game, which holds the folder while it runs.
    engine::PreferenceStore first(data / "prefs.json");
    first.SetString("GameData", R"({"WorldData":{"CurrentIslandIndex":2}})");
    ASSERT_TRUE(first.Save());
    const std::string before = test_support::ReadFile(data / "prefs.json");

    const RunResult second = RunGame("--headless --frames 2", data.Path());
    EXPECT_EQ(second.status, 1) << second.output << second.errors;
    EXPECT_NE(second.errors.find("another game is using " + data.Path().string()), std::string::npos) << second.errors;
    EXPECT_EQ(test_support::ReadFile(data / "prefs.json"), before);
}

// Edits the record a run saved in `folder`.
void EditSavedRecord(const std::filesystem::path& folder, const std::function<void(game::GameData&)>& edit) {
    engine::PreferenceStore store(folder / "prefs.json");
    game::GameData record = game::GameDataFromJson(store.GetString("GameData")).Data;
    edit(record);
    store.SetString("GameData", game::ToJson(record));
    ASSERT_TRUE(store.Save());
}

game::GameData SavedRecord(const std::filesystem::path& folder) {
    engine::PreferenceStore store(folder / "prefs.json");
    return game::GameDataFromJson(store.GetString("GameData")).Data;
}

// A saved record by its building's key (a default one when there is none).
template <typename Record>
Record& Keyed(std::vector<Record>& records, const std::string& key) {
    const auto found = std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.BuildKey == key; });
    if (found != records.end()) {
        return *found;
    }
    records.push_back({});
    records.back().BuildKey = key;
    return records.back();
}

// The time the game was closed, as the clock says when it starts again: the first island's sawmill
// (two wood a plank, four seconds a plank) left holding 10 wood and the second island's berry bush
// (one every six seconds, five at most) left empty, both stamped now.
TEST_F(HeadlessGame, ClosedTimeIsPaidOnceWhenTheClockMovesAheadAndNeverWhenItMovesBack) {
    ASSERT_EQ(RunGame("--headless --frames 1", data.Path()).status, 0);
    const auto closeNow = [&](int wood) {
        EditSavedRecord(data.Path(), [wood](game::GameData& record) {
            game::WorldData& world = record.WorldData;
            world.CompletedBuildingList = {"FirstFactory", "SecondGenerator"};
            const std::int64_t now = engine::DateTime::UtcNowTicks();
            game::FactoryData& sawmill = Keyed(world.Factories, "FirstFactory");
            sawmill.InItemCount = wood;
            sawmill.LastProductionTime = now;
            world.ItemGenerators = {{"SecondGenerator", 0, now}};
        });
    };
    struct Seen {
        int wood = 0;
        int planks = 0;
        int berries = 0;
    };
    const auto runAt = [&](const std::string& offset) {
        const RunResult run = RunGame("--headless --frames 1", data.Path(), "ISLEWRIGHT_CLOCK_OFFSET_SECONDS=" + offset);
        EXPECT_EQ(run.status, 0) << run.output << run.errors;
        game::WorldData world = SavedRecord(data.Path()).WorldData;
        const game::FactoryData& sawmill = Keyed(world.Factories, "FirstFactory");
        return Seen{sawmill.InItemCount, sawmill.OutItemCount, Keyed(world.ItemGenerators, "SecondGenerator").Count};
    };

    // An hour later: the held input makes five planks, the bush fills up.
    closeNow(10);
    const Seen anHourOn = runAt("3600");
    EXPECT_EQ(anHourOn.wood, 0);
    EXPECT_EQ(anHourOn.planks, 5);
    EXPECT_EQ(anHourOn.berries, 5);

    // Started again at the same moved clock with new input: the hour was paid once, so at most the
    // seconds between the runs make anything.
    EditSavedRecord(data.Path(), [](game::GameData& record) {
        Keyed(record.WorldData.Factories, "FirstFactory").InItemCount = 10;
    });
    const Seen again = runAt("3600");
    EXPECT_GE(again.wood, 8);
    EXPECT_LE(again.planks, 6);

    // A clock set a year back makes nothing and takes nothing.
    closeNow(10);
    const Seen aYearBack = runAt("-31536000");
    EXPECT_EQ(aYearBack.wood, 10);
    EXPECT_EQ(aYearBack.planks, again.planks);
    EXPECT_EQ(aYearBack.berries, 0);
}

// The bot on a fresh game: it harvests both kinds the first tiles want, delivers them at their stop
// points, and what the last status line shows is what the record holds.
TEST_F(HeadlessGame, TheBotHarvestsDeliversAndTheRecordHoldsWhatTheLastLineShows) {
    const RunResult run = RunGame("--headless --bot --json --frames 7200", data.Path());
    ASSERT_EQ(run.status, 0) << run.output << run.errors;
    std::istringstream lines(run.output);
    std::string line;
    nlohmann::json last;
    int mostWood = 0;
    int mostStone = 0;
    int seconds = 0;
    while (std::getline(lines, line)) {
        // The bot's own lines (a mission done) come between the status lines.
        if (!line.starts_with("{")) {
            continue;
        }
        last = nlohmann::json::parse(line);
        ++seconds;
        EXPECT_EQ(last["t"], seconds);
        EXPECT_TRUE(last["mission"].is_number()) << "a mission runs from the start";
        mostWood = std::max(mostWood, last["bag"].value("Wood", 0));
        mostStone = std::max(mostStone, last["bag"].value("Stone", 0));
    }
    EXPECT_EQ(seconds, 120);
    EXPECT_GT(mostWood, 0) << run.output;
    EXPECT_GT(mostStone, 0) << run.output;
    EXPECT_GE(last["tiles"], 2) << run.output;
    EXPECT_EQ(last["player"].size(), 3u);

    engine::PreferenceStore store(data / "prefs.json");
    const game::GameData record = game::GameDataFromJson(store.GetString("GameData")).Data;
    EXPECT_EQ(record.WorldData.CompletedTileList.size(), last["tiles"]);
    EXPECT_EQ(record.WorldData.CompletedBuildingList.size(), last["buildings"]);
    nlohmann::json saved = nlohmann::json::object();
    for (const game::ItemData& entry : record.Bag.Items) {
        saved[entry.ItemName] = entry.Count;
    }
    EXPECT_EQ(saved, last["bag"]);
}

// The last status line of a run.
nlohmann::json LastStatus(const RunResult& run) {
    std::istringstream lines(run.output);
    std::string line;
    nlohmann::json last;
    while (std::getline(lines, line)) {
        if (line.starts_with("{")) {
            last = nlohmann::json::parse(line);
        }
    }
    return last;
}

// A copy of the game's content in which every tile, building and upgrade wants one of each item, so
// that a whole game is played in a short while.
std::filesystem::path QuickContent(const std::filesystem::path& folder) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::copy(ISLEWRIGHT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::regex count(R"re("(Count|RequiredItemCount)":\s*[0-9]+)re");
    std::vector<std::filesystem::path> files{content / "upgrades.json"};
    for (const auto& entry : std::filesystem::directory_iterator(content / "islands")) {
        files.push_back(entry.path());
    }
    for (const std::filesystem::path& file : files) {
        const std::string text = test_support::ReadFile(file);
        test_support::WriteFile(file, std::regex_replace(text, count, R"("$1": 1)"));
    }
    return content;
}

// A quick copy of the game played to its end: every mission in turn, over both islands, to the
// end-game panel, one line said for each mission done.
TEST_F(HeadlessGame, TheBotWithoutAFrameCountPlaysEveryMissionToTheEnd) {
    const std::filesystem::path content = QuickContent(data.Path());
    const RunResult run = RunGame("--headless --bot --json", data / "save", "ISLEWRIGHT_CONTENT_DIR=" + content.string());
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("bot: finished: the game is over after"), std::string::npos) << run.output;
    EXPECT_EQ(LastStatus(run)["island"], 1) << "the boat was taken\n" << run.output;
    const std::size_t missions =
        nlohmann::json::parse(test_support::ReadFile(content / "missions.json"))["Missions"].size();
    for (std::size_t k = 1; k <= missions; ++k) {
        EXPECT_NE(run.output.find("bot: mission " + std::to_string(k) + " ("), std::string::npos) << k << "\n" << run.output;
    }
}

// The default game, as a newcomer gets it: from a fresh folder through every mission to the end, so
// that a soft-lock or a crash anywhere in the content fails the build.
TEST_F(HeadlessGame, TheBotFinishesTheDefaultGameFromAFreshFolder) {
    const RunResult run = RunGame("--headless --bot", data / "save");
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("bot: finished: the game is over after"), std::string::npos) << run.output;
}

// Trees and rocks that drop what no tile or building wants: the bot waits its two minutes and says so.
TEST_F(HeadlessGame, TheBotCallsAGameThatCannotGoOnSoftLocked) {
    const std::filesystem::path content = data / "content";
    std::filesystem::copy(ISLEWRIGHT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::string harvestables = test_support::ReadFile(content / "harvestables.json");
    for (const std::string reward : {"\"rewardItem\": \"Wood\"", "\"rewardItem\": \"Stone\""}) {
        const std::size_t at = harvestables.find(reward);
        ASSERT_NE(at, std::string::npos) << reward;
        harvestables.replace(at, reward.size(), "\"rewardItem\": \"Coin\"");
    }
    test_support::WriteFile(content / "harvestables.json", harvestables);
    // Without missions: their check would refuse this content at start, before the bot ever ran.
    std::filesystem::remove(content / "missions.json");

    const RunResult run = RunGame("--headless --bot", data / "save", "ISLEWRIGHT_CONTENT_DIR=" + content.string());
    EXPECT_EQ(run.status, 3) << run.output << run.errors;
    EXPECT_NE(run.output.find("bot: soft-lock: no progress for 120 s while"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the game was saved"), std::string::npos) << run.output;
}

TEST_F(HeadlessGame, BadArgumentsAreRefused) {
    EXPECT_EQ(RunGame("--frames lots", data.Path()).status, 2);
    EXPECT_EQ(RunGame("--fly", data.Path()).status, 2);
    EXPECT_EQ(RunGame("--demo-walk", data.Path()).status, 2) << "the demo walk runs headless only";
    EXPECT_EQ(RunGame("--json --frames 2", data.Path()).status, 2) << "status lines come from headless runs";
    EXPECT_EQ(RunGame("--headless --bot --demo-walk", data.Path()).status, 2);
}

// A game played in three runs on the same folder, cut at frames drawn from a seeded generator, ends
// where one run to the end does: the save keeps every tile, building, upgrade and the mission with its
// progress, and each new bot goes on from what it sees to the end of the game.
TEST_F(HeadlessGame, TheBotPlayingInThreeRunsEndsWhereOneRunEnds) {
    const std::string quick = "ISLEWRIGHT_CONTENT_DIR=" + QuickContent(data.Path()).string();
    const RunResult once = RunGame("--headless --bot --json", data / "whole", quick);
    const nlohmann::json end = LastStatus(once);
    ASSERT_GT(end["buildings"].get<int>() + end["tiles"].get<int>(), 0) << once.output << once.errors;

    // Two cuts within the whole run's game, as 60 frames make a second.
    std::mt19937 random(20261225);
    const int frames = end["t"].get<int>() * 60;
    std::uniform_int_distribution<int> cut(frames / 5, frames * 2 / 5);
    for (const int run : {cut(random), cut(random)}) {
        const RunResult part = RunGame("--headless --bot --json --frames " + std::to_string(run), data / "split", quick);
        ASSERT_EQ(part.status, 0) << part.output << part.errors;
    }
    const RunResult rest = RunGame("--headless --bot --json", data / "split", quick);
    EXPECT_EQ(rest.status, once.status) << rest.output << rest.errors;
    const nlohmann::json last = LastStatus(rest);
    // Tiles no mission asks for and upgrades are left out: what factories made while the game was
    // closed between the runs depends on the wall clock, and with it what the bot did on the side.
    for (const char* field : {"buildings", "island"}) {
        EXPECT_EQ(last[field], end[field]) << field << "\n" << rest.output;
    }
    EXPECT_EQ(rest.output.find("bot: finished") != std::string::npos, once.output.find("bot: finished") != std::string::npos);
}

} // namespace
